#pragma once
// A value with an ordered list of subscribers. Next(v) sets the value and notifies every
// subscriber, also when v equals the old value; subscribing notifies nobody. Subscribers follow
// the rules of ZEvent: subscription order, duplicates called twice, the list taken when a
// broadcast begins. A nested Next from a subscriber runs its broadcast to the end first; the rest
// of the outer broadcast still receives the outer value.
#include <utility>

#include "core/ZEvent.h"

namespace Zelmo::Generic {

template <class T>
class ZObservable {
 public:
  using Observer = typename ZEvent<const T&>::Callback;

  explicit ZObservable(T initial) : _value(std::move(initial)) {}

  const T& Value() const { return _value; }

  ZSubscription Subscribe(Observer observer) { return _subscribers.Add(std::move(observer)); }
  template <class O, class M>
  ZSubscription Subscribe(O* owner, M method) {
    return _subscribers.Add(owner, method);
  }
  // Removes the last occurrence of owner->method; nothing when there is none.
  template <class O, class M>
  void Unsubscribe(O* owner, M method) {
    _subscribers.Remove(owner, method);
  }
  void Unsubscribe(ZSubscription& subscription) { subscription.Unsubscribe(); }

  void Next(T value) {
    _value = std::move(value);
    Broadcast();
  }
  // Calls every subscriber with the value as it is when the broadcast begins.
  void Broadcast() {
    if (_subscribers.Empty()) return;
    const T current = _value;
    _subscribers.Invoke(current);
  }
  // Removes every subscriber; the value stays.
  void Clear() { _subscribers.Clear(); }
  std::size_t SubscriberCount() const { return _subscribers.Count(); }

 private:
  T _value;
  ZEvent<const T&> _subscribers;
};

}  // namespace Zelmo::Generic
