#pragma once
// A list of callbacks raised together (a button's onClick). Listeners are called in the order they
// were added; a listener may add or remove listeners while being called: the call walks a snapshot.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  ListenerId AddListener(Listener listener) {
    _listeners.emplace_back(_nextId, std::move(listener));
    return _nextId++;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  std::size_t ListenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    auto snapshot = _listeners;
    for (auto& [id, listener] : snapshot)
      if (listener) listener(args...);
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> _listeners;
  ListenerId _nextId = 1;
};

}  // namespace engine
