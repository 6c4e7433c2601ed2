#pragma once
// Captures the drawing order (sibling order) of a whole subtree so it can be restored later.
#include <map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Zelmo::Generic {

class ZSiblingOrderRecorder {
 public:
  // Records, for the root and every descendant (depth first), its children in their current order.
  explicit ZSiblingOrderRecorder(engine::SceneObject& root);

  // Gives each recorded child the sibling index of its place in the recorded list. Objects that
  // left the subtree or were destroyed since are skipped.
  void Reset();

 private:
  void Record(engine::SceneObject& object);

  engine::SceneObject* _root;
  // Parent -> its children at recording time. The pointers are only compared, never followed,
  // until found again among the live tree.
  std::map<const engine::SceneObject*, std::vector<const engine::SceneObject*>> _records;
};

}  // namespace Zelmo::Generic
