#pragma once
// Typed messages to a set of observers: each message goes to the registered observers that
// accept its type (IObserver<Ev>); the others are skipped. IObserver<> is the untyped marker.
#include <unordered_set>
#include <vector>

namespace Zelmo::Generic {

template <class T = void>
class IObserver;

template <>
class IObserver<void> {
 public:
  virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<void> {
 public:
  virtual void ReceiveMessage(const T& ev) = 0;
};

class CMessenger {
 public:
  // Adds o unless present.
  void AddObserver(IObserver<>* o) {
    if (o) _observers.insert(o);
  }
  // True when o was present.
  bool RemoveObserver(IObserver<>* o) { return _observers.erase(o) > 0; }
  void Clear() { _observers.clear(); }
  std::size_t Count() const { return _observers.size(); }

  // Order among observers is not defined. An observer removed by another during the broadcast
  // is not called afterwards.
  template <class Ev>
  void BroadcastMessage(const Ev& msg) {
    std::vector<IObserver<>*> snapshot(_observers.begin(), _observers.end());
    for (IObserver<>* o : snapshot) {
      if (!_observers.contains(o)) continue;
      if (auto* typed = dynamic_cast<IObserver<Ev>*>(o)) typed->ReceiveMessage(msg);
    }
  }

 private:
  std::unordered_set<IObserver<>*> _observers;
};

}  // namespace Zelmo::Generic
