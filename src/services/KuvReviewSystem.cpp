/*
 * Runs the store's review flow as a routine and drives a shaking button that leads to the rating
 * address. InitSystem creates the platform checker and StartSystem uses it to decide whether a
 * review controller exists, so they must run in that order. Show either starts the controller's
 * routine or reports failure when there is none. The button does not use the review system: its
 * taps go through the parental gate.
 */
#include "services/KuvReviewSystem.h"

#include "core/MathExtensions.h"
#include "core/ZEngine.h"
#include "engine/Resources.h"
#include "locale/KuvPlatformDependentString.h"
#include "platform/ServiceSettings.h"
#include "services/KuvConstants.h"
#include "services/KuvParentalGate.h"

namespace Kuv {
namespace {
using Platform = KuvPlatformDependentString::Platform;
}

engine::Routine KuvReview_Android::RequestReview(std::function<void(ReviewStatus)> stat) {
  // Starts as a success and is turned to false by a failure in either stage. It tells only that
  // the flow ran without an error, not that a review was written.
  ReviewStatus status{true};
  auto request = _reviewManager.RequestReviewFlow();
  // A named awaitable: g++ 12 destroys a temporary one with non-trivial captures twice.
  engine::WaitUntil requested{[request] { return request->IsDone(); }};
  co_await requested;
  // A request that finishes without a result also counts as failed, because the launch below
  // dereferences that result.
  if (request->Error() || !request->GetResult()) {
    status.Success = false;
  } else {
    auto launch = _reviewManager.LaunchReviewFlow(*request->GetResult());
    engine::WaitUntil launched{[launch] { return launch->IsDone(); }};
    co_await launched;
    if (launch->Error()) status.Success = false;
  }
  // Reached on both the failed and the successful path, so a caller that passed a callback gets
  // one answer once the waits are over.
  if (stat) stat(status);
}

engine::Routine KuvReview_iOS::RequestReview(std::function<void(ReviewStatus)> /*stat*/) {
  // The co_await makes this function a coroutine, which an engine::Routine needs. It ends after a
  // frame without calling the callback.
  co_await engine::NextFrame{};
}

KuvPlatformChecker::KuvPlatformChecker(engine::Resources& resources) {
  // On iOS and the web the text is not read and the Google flag stays false. A missing text has
  // the same effect elsewhere.
  if (IsIos() || IsWeb()) return;
  if (auto text = resources.LoadText("BillingMode")) _isGoogle = text->find("GooglePlay") != std::string::npos;
}

bool KuvPlatformChecker::IsIos() const { return KuvPlatformDependentString::CurrentPlatform() == Platform::IPhone; }
bool KuvPlatformChecker::IsWeb() const { return KuvPlatformDependentString::CurrentPlatform() == Platform::WebPlayer; }

engine::Prefab KuvReviewSystem::MakePrefab(std::string settingsPath) {
  // The settings are loaded when an object is built from the prefab, not when the prefab is made,
  // so the path is moved into the lambda to outlive this call.
  return {"KuvReviewSystem", [settingsPath = std::move(settingsPath)](engine::SceneObject& object) {
            auto* system = object.AddComponent<KuvReviewSystem>();
            system->settings = platform::LoadSettings<platform::review::ReviewSettings>(
                object.GetWorld().GetResources(), settingsPath);
          }};
}

engine::Prefab KuvReviewSystem::MakePrefab(platform::review::ReviewSettings settings) {
  return {"KuvReviewSystem",
          [settings](engine::SceneObject& object) { object.AddComponent<KuvReviewSystem>()->settings = settings; }};
}

void KuvReviewSystem::InitSystem() {
  _platformChecker = std::make_unique<KuvPlatformChecker>(GetWorld().GetResources());
}

void KuvReviewSystem::StartSystem(Zelmo::Core::ZEngine& /*engine*/) {
  // On other stores the controller stays null, which Show takes to mean that there is no review
  // flow.
  if (_platformChecker->IsGoogle()) _reviewController = std::make_unique<KuvReview_Android>(Object(), settings);
}

void KuvReviewSystem::Show(std::function<void(ReviewStatus)> stat) {
  if (!_reviewController) {
    // This answer arrives before Show returns, while the routine may answer frames later; callers
    // must cope with both.
    if (stat) stat(ReviewStatus{false});
    return;
  }
  StartRoutine(_reviewController->RequestReview(std::move(stat)));
}

// --- rate-us button ----------------------------------------------------------------------------

void KuvHudRateUs::InitTappable(engine::Camera* cam) {
  ZTappableUI::InitTappable(cam);
  AddScaleListener(0.95f, 1);
  // A press stops the shake and straightens the button; the end of the tap starts a new round,
  // whether or not it ended inside.
  _subscriptions += OnStartTap.Add([this](const engine::PointerEventData&) {
    _pingPong.reset();
    Object().SetLocalRotation(0);
  });
  _subscriptions += OnEndTap.Add([this](const engine::PointerEventData&) { StartShake(); });
  _subscriptions += OnEndInside.Add([this](const engine::PointerEventData&) {
    std::string address = KuvConstants::RateUsUrl(GetWorld().GetResources()).Get();
    // Raised on the tap itself, before the gate is answered, so listeners hear of it even if the
    // address is never opened. Without an engine or a gate nothing opens.
    OnOpen.Invoke(address);
    if (auto* engineObject = Zelmo::Core::ZEngine::Instance())
      if (auto* gate = engineObject->GetSystem<KuvParentalGate>()) gate->OpenAddress(address);
  });
  StartShake();
}

void KuvHudRateUs::StartShake() {
  float delay = Zelmo::MathExtensions::GetRandom().Range(1, 3);
  // Building the tween anew discards the old one with its callbacks, so both must be set again
  // after this line. With shakeRotation at 5 the angle swings between -5 and 5.
  _pingPong.emplace(Zelmo::Tween::ZSmoothPingPong::InitOptions{delay, 0},
                    Zelmo::Tween::PingPongOptions{-shakeRotation, shakeRotation, 0.4f, 0, 2});
  _pingPong->Current = [this](float z) { Object().SetLocalRotation(z); };
  _pingPong->OnDone = [this] { StartShake(); };
}

void KuvHudRateUs::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace Kuv
