#pragma once
// The busy overlay shown while a purchase is in flight: a dancing figure over the whole screen,
// taking every tap, hidden again by its owner or after a timeout.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "core/ObservableTimer.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Text.h"
#include "tween/CAnimations.h"

namespace Kuv {

class KuvLoadingObject : public engine::Component {
 public:
  engine::Image* imgActor = nullptr;
  engine::Text* txtLoading = nullptr;
  float duration = 0.06f;  // seconds per frame
  std::string resourcePath = "loading";
  int maxFrame = 15;
  std::string animId = "floss";

  // Loads the frames and starts the endless animation.
  void Init();
  void Update(float dt) override;

 private:
  std::unique_ptr<Zelmo::Anim::CAnimations> _animController;
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
};

class KuvLoading : public engine::Component, public Zelmo::Core::ISystem {
 public:
  // The system with its overlay; the figure's frames live under "sprites/loading".
  static engine::Prefab MakePrefab();

  engine::Prefab templateLoadingObj;  // designer-set

  bool IsShowing() const { return _isShowing; }
  // Shows or hides the overlay; a timeout over 0.1 s hides it by itself after that many seconds.
  void Show(bool flag, float timeout = 0);

  void StartSystem(Zelmo::Core::ZEngine& engine) override;
  void UpdateSystem(float dt) override;
  void OnDestroy() override;

 private:
  bool _isShowing = false;
  std::uint64_t _backGate = 0;  // closed while the overlay shows: a purchase is waiting
  engine::SceneObject* _obj = nullptr;
  std::unique_ptr<Zelmo::Chrono::ObservableTimer> _timer;
};

}  // namespace Kuv
