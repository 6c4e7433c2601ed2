#pragma once
// A multicast callback list: the framework's form of an event or a subscriber list.
//
//   Zelmo::Generic::ZEvent<int> onScore;
//   auto sub = onScore.Add([](int s) { ... });     // removed again by sub.Unsubscribe()
//   onScore.Add(this, &Hud::OnScore);              // removed again by onScore.Remove(this, &Hud::OnScore)
//   onScore.Invoke(3);
//
// Rules every subscriber list of the framework keeps:
// - callbacks run in the order they were added; one added twice runs twice;
// - Invoke walks the list as it was when the call began: callbacks added or removed meanwhile
//   count from the next Invoke on (a removed one still runs this time);
// - Remove(owner, method) takes away the last occurrence of that owner and method;
// - a ZScopedSubscription that ends (its owner was destroyed) revokes its callback at once, even
//   in a running Invoke, so nobody is called after its owner is gone.
// Everything runs on the main thread.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zelmo::Generic {

namespace event_detail {

// Identity of a callback made from an owner and a member function (or from a free function), so
// that whoever added it can name it again to take it away.
struct CallbackKey {
  const void* target = nullptr;
  std::array<unsigned char, 16> method{};
  bool named = false;  // false for anonymous callables (lambdas), which only a handle removes
  bool operator==(const CallbackKey&) const = default;

  template <class M>
  static CallbackKey Of(const void* target, M method) {
    static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 16>), "method pointer too large");
    CallbackKey key;
    key.target = target;
    std::memcpy(key.method.data(), &method, sizeof(M));
    key.named = true;
    return key;
  }
};

struct EntryBase {
  std::uint64_t id = 0;
  CallbackKey key;
  bool revoked = false;
};

// The part of an event that handles outlive: removal by id, safe after the event is gone.
class Registry {
 public:
  virtual ~Registry() = default;
  virtual void RemoveById(std::uint64_t id, bool revoke) = 0;
};

}  // namespace event_detail

// A handle to one added callback. Copyable; does not own the subscription (see ZScopedSubscription).
class ZSubscription {
 public:
  ZSubscription() = default;
  ZSubscription(std::weak_ptr<event_detail::Registry> registry, std::weak_ptr<event_detail::EntryBase> entry,
                std::uint64_t id)
      : _registry(std::move(registry)), _entry(std::move(entry)), _id(id) {}

  // Takes the callback away (from the next raise on). Safe when the event no longer exists.
  void Unsubscribe() { Remove(false); }
  // Takes the callback away at once: it is not called again, not even by a raise in progress.
  void Revoke() { Remove(true); }
  bool IsValid() const { return _id != 0 && !_registry.expired(); }

 private:
  void Remove(bool revoke) {
    // Also when the callback has left the list already: a raise in progress may still hold it.
    if (auto entry = _entry.lock(); entry && revoke) entry->revoked = true;
    if (auto registry = _registry.lock()) registry->RemoveById(_id, revoke);
    _registry.reset();
    _entry.reset();
    _id = 0;
  }
  std::weak_ptr<event_detail::Registry> _registry;
  std::weak_ptr<event_detail::EntryBase> _entry;
  std::uint64_t _id = 0;
};

// Owns a subscription: revokes it when destroyed or reassigned. A component that subscribes to
// something outliving its scene (a system's event) keeps these as members, so its callbacks go
// away with it.
class ZScopedSubscription {
 public:
  ZScopedSubscription() = default;
  ZScopedSubscription(ZSubscription sub) : _sub(std::move(sub)) {}  // NOLINT: implicit by design
  ZScopedSubscription(ZScopedSubscription&& o) noexcept : _sub(std::exchange(o._sub, {})) {}
  ZScopedSubscription& operator=(ZScopedSubscription&& o) noexcept {
    if (this != &o) {
      _sub.Revoke();
      _sub = std::exchange(o._sub, {});
    }
    return *this;
  }
  ZScopedSubscription(const ZScopedSubscription&) = delete;
  ZScopedSubscription& operator=(const ZScopedSubscription&) = delete;
  ~ZScopedSubscription() { _sub.Revoke(); }

  void Reset() { _sub.Revoke(); }
  bool IsValid() const { return _sub.IsValid(); }

 private:
  ZSubscription _sub;
};

// A bag of owned subscriptions, for a component with several.
class ZSubscriptions {
 public:
  ZSubscriptions() = default;
  ZSubscriptions(const ZSubscriptions&) = delete;
  ZSubscriptions& operator=(const ZSubscriptions&) = delete;
  ZSubscriptions& operator+=(ZSubscription sub) {
    _subs.emplace_back(std::move(sub));
    return *this;
  }
  // Revokes every subscription held (also done on destruction).
  void Clear() { _subs.clear(); }
  std::size_t Count() const { return _subs.size(); }

 private:
  std::vector<ZScopedSubscription> _subs;
};

template <class... Args>
class ZEvent {
 public:
  using Callback = std::function<void(Args...)>;

  // The subscriber list is made with the first subscriber: an event nobody listens to (most of a
  // tween's) costs no allocation.
  ZEvent() = default;
  // Copying an event would duplicate its subscribers' identities; events belong to one owner.
  ZEvent(const ZEvent&) = delete;
  ZEvent& operator=(const ZEvent&) = delete;
  // A moved-from event is empty and still usable.
  ZEvent(ZEvent&& o) noexcept : _core(std::exchange(o._core, nullptr)) {}
  ZEvent& operator=(ZEvent&& o) noexcept {
    if (this != &o) _core = std::exchange(o._core, nullptr);
    return *this;
  }

  // Appends an anonymous callback; only the returned handle removes it.
  ZSubscription Add(Callback callback) { return Made().Append(std::move(callback), {}); }
  // Appends owner->method; Remove(owner, method) or the handle removes it.
  template <class T, class R, class... P>
  ZSubscription Add(T* owner, R (T::*method)(P...)) {
    return Made().Append([owner, method](Args... args) { (owner->*method)(args...); },
                         event_detail::CallbackKey::Of(owner, method));
  }
  template <class T, class R, class... P>
  ZSubscription Add(const T* owner, R (T::*method)(P...) const) {
    return Made().Append([owner, method](Args... args) { (owner->*method)(args...); },
                         event_detail::CallbackKey::Of(owner, method));
  }
  // Appends a free function; Remove(function) or the handle removes it.
  template <class R, class... P>
  ZSubscription Add(R (*function)(P...)) {
    return Made().Append([function](Args... args) { function(args...); },
                         event_detail::CallbackKey::Of(nullptr, function));
  }

  // Removes the last occurrence of owner->method; nothing when there is none.
  template <class T, class M>
  void Remove(T* owner, M method) {
    if (_core) _core->RemoveLast(event_detail::CallbackKey::Of(owner, method));
  }
  template <class R, class... P>
  void Remove(R (*function)(P...)) {
    if (_core) _core->RemoveLast(event_detail::CallbackKey::Of(nullptr, function));
  }
  void Remove(ZSubscription& sub) { sub.Unsubscribe(); }

  // Calls every callback, in order, over the list as it is now (see the rules above).
  void Invoke(Args... args) const {
    if (!_core || _core->entries.empty()) return;
    // The core is held: a callback may destroy this event. The snapshot's memory is the core's,
    // reused from raise to raise (a raise inside a raise takes another), so raising every frame
    // allocates nothing.
    std::shared_ptr<Core> core = _core;
    std::vector<std::shared_ptr<Entry>> snapshot = core->TakeSnapshot();
    for (auto& entry : snapshot)
      if (!entry->revoked) entry->callback(args...);
    core->ReturnSnapshot(std::move(snapshot));
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() {
    if (_core) _core->entries.clear();
  }
  bool Empty() const { return !_core || _core->entries.empty(); }
  std::size_t Count() const { return _core ? _core->entries.size() : 0; }

 private:
  struct Entry : event_detail::EntryBase {
    Callback callback;
  };
  struct Core : event_detail::Registry, std::enable_shared_from_this<Core> {
    std::vector<std::shared_ptr<Entry>> entries;
    std::vector<std::vector<std::shared_ptr<Entry>>> spareSnapshots;
    std::uint64_t nextId = 1;

    std::vector<std::shared_ptr<Entry>> TakeSnapshot() {
      std::vector<std::shared_ptr<Entry>> snapshot;
      if (!spareSnapshots.empty()) {
        snapshot = std::move(spareSnapshots.back());
        spareSnapshots.pop_back();
      }
      snapshot.assign(entries.begin(), entries.end());
      return snapshot;
    }
    void ReturnSnapshot(std::vector<std::shared_ptr<Entry>> snapshot) {
      snapshot.clear();
      spareSnapshots.push_back(std::move(snapshot));
    }

    ZSubscription Append(Callback callback, event_detail::CallbackKey key) {
      auto entry = std::make_shared<Entry>();
      entry->id = nextId++;
      entry->key = key;
      entry->callback = std::move(callback);
      entries.push_back(entry);
      // The first raise's snapshot has its room now, when subscribing (a level's start), rather
      // than at the first raise in the middle of play.
      if (spareSnapshots.empty()) spareSnapshots.emplace_back();
      spareSnapshots.back().reserve(entries.size());
      return ZSubscription(this->weak_from_this(), entry, entry->id);
    }
    void RemoveLast(const event_detail::CallbackKey& key) {
      for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if ((*it)->key == key) {
          entries.erase(std::next(it).base());
          return;
        }
    }
    void RemoveById(std::uint64_t id, bool revoke) override {
      auto it = std::find_if(entries.begin(), entries.end(), [id](auto& e) { return e->id == id; });
      if (it == entries.end()) return;
      if (revoke) (*it)->revoked = true;
      entries.erase(it);
    }
  };
  Core& Made() {
    if (!_core) _core = std::make_shared<Core>();
    return *_core;
  }
  std::shared_ptr<Core> _core;  // made by the first Add
};

}  // namespace Zelmo::Generic
