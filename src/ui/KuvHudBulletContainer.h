#pragma once
// A row of bullets that fill one by one (stars earned, lives used): the container shows a number
// of them and fills or empties the last one, with a pooled effect on every fill. Its owner calls
// InitContainer once and UpdateContainer every frame.
#include <memory>
#include <string>
#include <vector>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "tween/Interpolations.h"

namespace engine {
class Image;
}

namespace Zelmo::Core {
class ISceneStarter;
}
namespace Zelmo::TwoDee {
class ZParticlePool;
}

namespace Kuv {

class KuvHudBulletContainer;

class KuvHudBullet : public engine::Component {
 public:
  engine::Image* imgFilled = nullptr;  // designer-set: the picture of the filled state

  // Fades the filled picture in (flag) or out over duration seconds; at the end it is visible
  // exactly when filled.
  void Fill(bool flag, float duration);
  // Shows or hides the bullet; a hidden one also loses its fill.
  void Show(bool flag);
  void UpdateBullet(float dt);
  bool IsFilling() const { return _twFill != nullptr; }

 private:
  friend class KuvHudBulletContainer;
  void SetFillAlpha(float alpha);

  KuvHudBulletContainer* _container = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twFill;
};

class KuvHudBulletContainer : public engine::Component {
 public:
  Zelmo::Generic::ZEvent<> OnFull;
  engine::Prefab templateBullet;  // designer-set: a prefab whose root carries a KuvHudBullet
  float durationFill = 0.3f;
  std::string particleFill;  // designer-set pooled effect id

  Zelmo::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  bool IsFull() const { return _availableBullets.empty(); }

  // Finds the scene's particle pool and makes maxCount bullets under itself.
  KuvHudBulletContainer* InitContainer(Zelmo::Core::ISceneStarter& starter, int maxCount);
  // Shows the first count bullets, all available to fill.
  void Show(int count);
  // Fills the last available bullet (true) or empties the last filled one (false). Raises OnFull
  // whenever no bullet is left to fill after a fill, even when nothing was left before it.
  void FillLast(bool flag);
  // Every bullet available again, none filled, every one hidden.
  KuvHudBulletContainer* Reset();
  void UpdateContainer(float dt);

  const std::vector<KuvHudBullet*>& Bullets() const { return _poolBullets; }
  std::size_t FilledCount() const { return _filledBullets.size(); }

 private:
  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  Zelmo::TwoDee::ZParticlePool* _particlePool = nullptr;
  std::vector<KuvHudBullet*> _poolBullets;
  std::vector<KuvHudBullet*> _availableBullets;
  std::vector<KuvHudBullet*> _filledBullets;  // a stack: the last filled on top
};

}  // namespace Kuv
