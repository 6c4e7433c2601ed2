#pragma once
// A pool of reusable objects keyed by id: idle objects wait in a first-in-first-out queue per id;
// Get hands the oldest idle one out, Release takes it back. The pool does not own its objects.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zelmo::Generic {

class ZObjectPool;

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  // The pool key of the object.
  virtual std::string ObjId() const = 0;
  // Once, when added to a pool.
  virtual void InitPoolObject(ZObjectPool& pool) = 0;
  // When handed out by Get.
  virtual void OnActivated() = 0;
  // When taken back by Release.
  virtual void OnReleased() = 0;
};

class ZObjectPool {
 public:
  // Asked when Get finds no idle object of an id; returns true after adding at least one.
  std::function<bool(const std::string&)> OnPoolEmpty;
  // Raised for every released object, after its own OnReleased.
  std::function<void(IPoolObject*)> OnReleased;

  // The objects handed out and not yet released, in the order handed out.
  const std::vector<IPoolObject*>& ActiveObjects() const { return _activeObjects; }

  // Initialises obj for this pool and puts it at the back of its id's idle queue.
  void Add(IPoolObject* obj);
  // The oldest idle object of id, activated; nullptr when the id was never added or none is idle
  // (after OnPoolEmpty had its chance).
  IPoolObject* Get(const std::string& id);
  // Takes obj back: its OnReleased, the pool's OnReleased, then idle again. An object that is not
  // handed out is left alone, so it can never wait twice in a queue.
  void Release(IPoolObject* obj);
  // Releases the first active object whose id matches under the standard comparison; false when
  // there is none.
  bool TryRelease(const std::string& id);

  std::size_t IdleCount(const std::string& id) const;

 private:
  std::vector<IPoolObject*> _activeObjects;
  std::map<std::string, std::deque<IPoolObject*>> _idle;
};

}  // namespace Zelmo::Generic
