/*
 * Saves the child order of a subtree at construction and puts it back on Reset. Reset walks the
 * live tree and leaves the records unchanged, so it can be repeated.
 */
#include "core/ZSiblingOrderRecorder.h"

#include "engine/SceneObject.h"

namespace Zelmo::Generic {

ZSiblingOrderRecorder::ZSiblingOrderRecorder(engine::SceneObject& root) : _root(&root) { Record(root); }

void ZSiblingOrderRecorder::Record(engine::SceneObject& object) {
  auto& children = _records[&object];
  for (std::size_t i = 0; i < object.ChildCount(); ++i) children.push_back(object.Child(i));
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Record(*object.Child(i));
}

void ZSiblingOrderRecorder::Reset() {
  _root->VisitSubtree(true, [this](const engine::SceneObject& object) {
    auto record = _records.find(&object);
    if (record == _records.end()) return true;
    const auto& recorded = record->second;
    // Places are filled from the front: with A, B, C recorded and C, A, B now, moving A to 0 gives
    // A, C, B, then B to 1 gives A, B, C.
    for (std::size_t place = 0; place < recorded.size(); ++place)
      for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i) == recorded[place]) {
          object.Child(i)->SetSiblingIndex(static_cast<int>(place));
          break;
        }
    return true;
  });
}

}  // namespace Zelmo::Generic
