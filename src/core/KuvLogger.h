#pragma once
// The on-screen diagnostics overlay, a system: when enabled it shows the process's resident
// memory and the lines added with AddLog in a text label cloned from its template, refreshed
// after every frame's updates.
#include <optional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace engine {
class Text;
}

namespace Kuv {

// Samples the process's resident memory; one sample kept.
class ResidentMemoryRecorder {
 public:
  // Reads the current resident size; the recorder is valid once a reading succeeded.
  void Sample();
  bool Valid() const { return _lastBytes.has_value(); }
  long long LastValue() const { return _lastBytes.value_or(0); }

 private:
  std::optional<long long> _lastBytes;
};

class KuvLogger : public engine::Component, public Zelmo::Core::ISystem {
 public:
  // A logger system for the engine's list, with the standard overlay: small text in the top-left
  // corner above every scene.
  static engine::Prefab MakePrefab(bool isEnabled, std::string name = "KuvLogger");
  // The standard overlay: a canvas above every scene holding a text label in its top-left corner.
  static engine::Prefab MakeLabelTemplate();

  engine::Prefab m_labelTemplate;  // designer-set: a canvas object with a text label
  bool isEnabled = false;          // designer-set: the overlay runs only when true

  void StartSystem(Zelmo::Core::ZEngine& engine) override;
  // Appends a line to the overlay (lines are kept for the whole run).
  void AddLog(std::string txt) { _logs.push_back(std::move(txt)); }
  // The overlay's text: "SysMem:<n> MB\n" when memory is known, then each line and "\n".
  std::string OverlayText() const;
  engine::Text* Label() const { return _label; }

  void LateUpdate(float dt) override;

 private:
  engine::Text* _label = nullptr;
  ResidentMemoryRecorder _memory;
  bool _recording = false;
  std::vector<std::string> _logs;
};

}  // namespace Kuv
