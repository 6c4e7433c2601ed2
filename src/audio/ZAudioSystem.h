#pragma once
// The framework's audio system: its children carry the audio managers (music, effects). It
// initialises them, passes scene changes on and advances them every frame.
#include <vector>

#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "engine/Component.h"

namespace Zelmo::Audio {

class ZAudioSystem : public engine::Component, public virtual Core::ISystem {
 public:
  // Gathers the managers among its children (inactive ones too, in hierarchy order) and
  // initialises each.
  void InitSystem() override;
  // Follows the engine's scene changes.
  void StartSystem(Core::ZEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

  // The first manager that is a T, or nullptr.
  template <class T>
  T* GetManager() const {
    for (IAudioManager* m : _managers)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }
  const std::vector<IAudioManager*>& Managers() const { return _managers; }

 private:
  std::vector<IAudioManager*> _managers;
  Generic::ZScopedSubscription _onChangeScene;
};

}  // namespace Zelmo::Audio
