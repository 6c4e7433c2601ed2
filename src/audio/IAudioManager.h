#pragma once
// A part of ZAudioSystem (a component on one of its children): the system initialises it, tells it
// about scene changes and advances it every frame.
#include "engine/Scene.h"

namespace Zelmo::Audio {

enum class AudioFadeType { In = 0, Out = 1, None = 2 };

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  // Once, from ZAudioSystem::InitSystem.
  virtual void InitAudioManager() = 0;
  // After each scene load, with the new scene.
  virtual void OnChangeScene(const engine::Scene& scene) = 0;
  // Every frame, with the engine's frame time in seconds.
  virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Zelmo::Audio
