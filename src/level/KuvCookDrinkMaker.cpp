/*
 * Runs a batch of drinks from start to finish. Run shows the glass, ring and stream and starts the
 * timer, whose progress reports swap the fill sprite at two stages and whose end hides everything
 * again and tells the listener. _lastProgress remembers the stage reached, so each sprite is set
 * once per batch.
 */
#include "level/KuvCookDrinkMaker.h"

#include "audio/ISceneAudioController.h"
#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookHudRadialProgress.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamPaths.h"

namespace Kuv::Cook {

void KuvCookDrink::Init(const KuvCookDrinkModel& model) {
  _model = model;
  _pulser = std::make_unique<KuvCookPulser>(&Object());
}

void KuvCookDrink::StartFill() {
  Show();
  // Clears the sprite left from the last batch, so the glass starts empty.
  srFill->sprite = nullptr;
}

void KuvCookDrink::SetFillSprite(std::shared_ptr<engine::Sprite> sprite) {
  srFill->sprite = std::move(sprite);
  Pulse();
}

void KuvCookDrink::Show() {
  Object().SetActive(true);
  Pulse();
}

void KuvCookDrink::DoneFill() { Object().SetActive(false); }

void KuvCookDrink::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KuvCookDrink::Pulse() {
  if (_pulser) _pulser->Pulse();
}

void KuvCookDrinkMaker::Init(IKuvCookGameController& gc, const KuvCookDrinkMakerModel& model,
                             const KuvCookDrinkModel& drinkModel) {
  Object().SetActive(true);
  _gc = &gc;
  _model = model;
  _drinkModel = drinkModel;
  _sfx = gc.SceneStarter()->RequireController<ISceneAudioController>();
  fillTarget->Init(drinkModel);
  timer->Init(gc, model.duration);
  timer->OnProgress = [this](float t) { OnFillProgress(t); };
  timer->OnDone = [this] { OnBatchDone(); };
  SetVisible(*srFlow, false);
  // Hides the glass, which stays out of sight until Run calls StartFill.
  fillTarget->DoneFill();
  timer->Object().SetActive(false);
}

bool KuvCookDrinkMaker::IsRunning() const { return timer->IsRunning(); }

void KuvCookDrinkMaker::Run() {
  if (timer->IsRunning()) return;
  // Without this, the "almost" left by the previous batch would block both stages of the new one.
  _lastProgress.clear();
  fillTarget->StartFill();
  timer->Object().SetActive(true);
  timer->Run();
  SetVisible(*srFlow, true);
  if (OnStart) OnStart();
}

void KuvCookDrinkMaker::OnFillProgress(float t) {
  std::string_view stage;
  // Reports of 0.2, 0.35, 0.5 and 0.85 give nothing, "half", nothing and "almost". "half" is
  // tested first, so a jump from 0 straight to 0.9 still sets it, and "almost" follows on the next
  // report.
  if (t > 0.3f && _lastProgress.empty())
    stage = "half";
  else if (t > 0.8f && _lastProgress != "almost")
    stage = "almost";
  if (stage.empty()) return;
  _lastProgress = stage;
  if (!_stageArt) _stageArt.emplace(GetWorld());
  fillTarget->SetFillSprite(_stageArt->Load(IceCreamPaths::FillStage(fillResourcePath, _drinkModel.lvl, stage)));
}

void KuvCookDrinkMaker::OnBatchDone() {
  SetVisible(*srFlow, false);
  timer->Object().SetActive(false);
  fillTarget->DoneFill();
  if (_sfx) _sfx->Play(sfxDone);
  // Called last, so a listener finds the glass, ring and stream already hidden and nothing here
  // undoes what it shows.
  if (OnDone) OnDone();
}

}  // namespace Kuv::Cook
