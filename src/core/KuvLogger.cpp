/*
 * Builds and feeds a text overlay with the process's resident memory and the added log lines.
 * MakePrefab puts the label template and the enabled flag on the component. StartSystem then
 * clones the template under the logger's own object and keeps a pointer to the clone's text, which
 * LateUpdate rewrites after taking a fresh sample. Until a label has been found, LateUpdate
 * returns early.
 */
#include "core/KuvLogger.h"

#include <unistd.h>

#include <fstream>

#include "core/OverlaySortingOrders.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace Kuv {

void ResidentMemoryRecorder::Sample() {
  // statm: total and resident sizes in pages.
  std::ifstream statm("/proc/self/statm");
  long long totalPages = 0, residentPages = 0;
  // A failed read keeps the previous value, so the memory line stays once a reading has succeeded.
  // With 4096-byte pages, 25600 resident pages give 104857600 bytes, shown as 100 MB.
  if (statm >> totalPages >> residentPages) _lastBytes = residentPages * static_cast<long long>(sysconf(_SC_PAGESIZE));
}

engine::Prefab KuvLogger::MakeLabelTemplate() {
  return {"Overlay", [](engine::SceneObject& object) {
            object.AddComponent<engine::Canvas>()->sortingOrder = Zelmo::Core::kLogOverlaySortingOrder;
            engine::SceneObject* labelObject = object.AddChild("Label");
            auto* rect = labelObject->AddComponent<engine::RectTransform>();
            // Anchors and pivot share the top-left corner, so the position set below is the offset
            // of the label's own corner: 16 right, 16 down.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
            rect->sizeDelta = {900, 400};
            labelObject->SetLocalPosition({16, -16, 0});
            auto* label = labelObject->AddComponent<engine::Text>();
            label->fontSize = 28;
            label->color = {1, 1, 1, 0.9f};
            label->raycastTarget = false;
          }};
}

engine::Prefab KuvLogger::MakePrefab(bool isEnabled, std::string name) {
  return {std::move(name), [isEnabled](engine::SceneObject& object) {
            auto* logger = object.AddComponent<KuvLogger>();
            logger->m_labelTemplate = MakeLabelTemplate();
            logger->isEnabled = isEnabled;
          }};
}

void KuvLogger::StartSystem(Zelmo::Core::ZEngine&) {
  if (!isEnabled) return;
  if (m_labelTemplate) {
    engine::SceneObject* clone = GetWorld().Instantiate(m_labelTemplate, &Object());
    clone->SetName("");
    _label = clone->GetComponentInChildren<engine::Text>(true);
  }
  if (!_label) engine::LogWarning("KuvLogger: the label template has no text label; the overlay stays hidden");
  _recording = true;
  _memory.Sample();
}

std::string KuvLogger::OverlayText() const {
  std::string text;
  if (_memory.Valid()) text += "SysMem:" + std::to_string(_memory.LastValue() / 1048576) + " MB\n";
  for (const std::string& line : _logs) text += line + "\n";
  return text;
}

void KuvLogger::LateUpdate(float) {
  if (!isEnabled || !_label) return;
  if (_recording) _memory.Sample();
  _label->text = OverlayText();
}

}  // namespace Kuv
