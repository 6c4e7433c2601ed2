/*
 * Moves object pointers between idle queues, one per id, and a single active list. Get takes from
 * the front of a queue and Release returns to the back, so objects of one id take turns. Callbacks
 * run in the middle of both moves.
 */
#include "core/ZObjectPool.h"

#include <algorithm>

#include "core/Print.h"
#include "core/StringExt.h"

namespace Zelmo::Generic {

void ZObjectPool::Add(IPoolObject* obj) {
  if (!obj) return;
  obj->InitPoolObject(*this);
  _idle[obj->ObjId()].push_back(obj);
}

IPoolObject* ZObjectPool::Get(const std::string& id) {
  auto it = _idle.find(id);
  // An id never added ends here without asking OnPoolEmpty; only a queue that has run dry asks.
  if (it == _idle.end()) return nullptr;
  if (it->second.empty()) {
    if (!OnPoolEmpty || !OnPoolEmpty(id)) return nullptr;
    it = _idle.find(id);
    if (it == _idle.end() || it->second.empty()) {
      Print::Warn("ZObjectPool: OnPoolEmpty for", id, "added nothing");
      return nullptr;
    }
  }
  IPoolObject* obj = it->second.front();
  it->second.pop_front();
  // The object is in neither list at this point, so a Release from inside OnActivated is ignored
  // with a warning.
  obj->OnActivated();
  _activeObjects.push_back(obj);
  return obj;
}

void ZObjectPool::Release(IPoolObject* obj) {
  if (!obj || std::find(_activeObjects.begin(), _activeObjects.end(), obj) == _activeObjects.end()) {
    Print::Warn("ZObjectPool: released an object that is not handed out; ignored");
    return;
  }
  obj->OnReleased();
  if (OnReleased) OnReleased(obj);
  // A callback may have released it already; it must not wait twice in its queue.
  auto active = std::find(_activeObjects.begin(), _activeObjects.end(), obj);
  if (active == _activeObjects.end()) return;
  _activeObjects.erase(active);
  // The id is read afresh, so an object whose id changed while active joins the new id's queue.
  _idle[obj->ObjId()].push_back(obj);
}

bool ZObjectPool::TryRelease(const std::string& id) {
  auto it = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                         [&](IPoolObject* o) { return StringExt::CompareStandard(o->ObjId(), id); });
  if (it == _activeObjects.end()) return false;
  Release(*it);
  return true;
}

std::size_t ZObjectPool::IdleCount(const std::string& id) const {
  // Using find keeps a query from creating an empty queue.
  auto it = _idle.find(id);
  return it == _idle.end() ? 0 : it->second.size();
}

}  // namespace Zelmo::Generic
