/*
 * Runs a row of bullets whose filled pictures fade in and out. InitContainer creates the pool,
 * Show chooses which bullets are available, and FillLast moves one bullet at a time between the
 * available and filled stacks and starts its fade, which UpdateContainer advances. The stacks
 * change at once, so IsFull and FilledCount do not wait for a fade to end.
 */
#include "ui/KuvHudBulletContainer.h"

#include "core/Assert.h"
#include "core/ISceneStarter.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "ui/ZParticlePool.h"

namespace Kuv {

// --- bullet --------------------------------------------------------------------------------------

void KuvHudBullet::SetFillAlpha(float alpha) {
  if (imgFilled) imgFilled->color = imgFilled->color.WithAlpha(alpha);
}

void KuvHudBullet::Fill(bool flag, float duration) {
  if (flag && imgFilled) imgFilled->Object().SetActive(true);
  // This replaces a fade still under way; the new one starts from 0 or 1, not from the alpha
  // reached so far.
  _twFill = std::make_unique<Zelmo::Tween::InterpolationFloat>(flag ? 0.0f : 1.0f, flag ? 1.0f : 0.0f, duration);
  _twFill->OnLerp = [this](float a) { SetFillAlpha(a); };
  _twFill->OnDone = [this, flag] {
    if (imgFilled) imgFilled->Object().SetActive(flag);
    _twFill.reset();
  };
  _twFill->Run(0);  // starts at once from the first value
}

void KuvHudBullet::Show(bool flag) {
  Object().SetActive(flag);
  if (flag) return;
  // Dropping the fade first keeps a later UpdateBullet from changing the alpha set below.
  _twFill.reset();
  SetFillAlpha(0);
}

void KuvHudBullet::UpdateBullet(float dt) {
  if (_twFill) _twFill->Run(dt);
}

// --- container -----------------------------------------------------------------------------------

KuvHudBulletContainer* KuvHudBulletContainer::InitContainer(Zelmo::Core::ISceneStarter& starter, int maxCount) {
  _sceneStarter = &starter;
  _particlePool = starter.GetController<Zelmo::TwoDee::ZParticlePool>();
  for (int i = 0; i < maxCount && templateBullet; ++i) {
    engine::SceneObject* copy = GetWorld().Instantiate(templateBullet, &Object());
    auto* bullet = copy->GetComponent<KuvHudBullet>();
    Zelmo::Assert::Null(bullet, copy, "KuvHudBulletContainer: templateBullet has no KuvHudBullet at its root");
    if (!bullet) break;
    bullet->_container = this;
    // New bullets join only the pool, so IsFull is true until Show or Reset makes some available.
    _poolBullets.push_back(bullet);
  }
  return this;
}

void KuvHudBulletContainer::Show(int count) {
  _availableBullets.clear();
  for (std::size_t i = 0; i < _poolBullets.size(); ++i) {
    // A count above the pool's size shows the whole pool, and zero or less hides it.
    bool shown = static_cast<int>(i) < count;
    _poolBullets[i]->Show(shown);
    if (shown) _availableBullets.push_back(_poolBullets[i]);
  }
}

void KuvHudBulletContainer::FillLast(bool flag) {
  if (!flag) {
    if (_filledBullets.empty()) return;
    KuvHudBullet* bullet = _filledBullets.back();
    _filledBullets.pop_back();
    bullet->Fill(false, durationFill);
    _availableBullets.push_back(bullet);
    return;
  }
  if (!_availableBullets.empty()) {
    // Filling runs from the end of the row: after Show(3) the bullets 2, 1 and 0 fill in that
    // order, and emptying then gives back 0 first, which becomes the next to fill.
    KuvHudBullet* bullet = _availableBullets.back();
    _availableBullets.pop_back();
    bullet->Fill(true, durationFill);
    _filledBullets.push_back(bullet);
    if (_particlePool && !particleFill.empty()) _particlePool->Activate(particleFill, bullet->Object());
  }
  if (IsFull()) OnFull.Invoke();
}

KuvHudBulletContainer* KuvHudBulletContainer::Reset() {
  _availableBullets = _poolBullets;
  _filledBullets.clear();
  for (KuvHudBullet* bullet : _poolBullets) {
    bullet->Show(false);
    // Show(false) drops a running fade along with the OnDone that would have switched the picture
    // off, so it is done here.
    if (bullet->imgFilled) bullet->imgFilled->Object().SetActive(false);
  }
  return this;
}

void KuvHudBulletContainer::UpdateContainer(float dt) {
  for (KuvHudBullet* bullet : _poolBullets) bullet->UpdateBullet(dt);
}

}  // namespace Kuv
