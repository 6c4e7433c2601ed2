#pragma once
// Review prompts: the store's in-app review flow, run as a routine, where the platform has it
// (Android builds whose purchase service is set to the Google store); elsewhere a request
// reports failure at once. The rate-us button opens the store page instead, behind the gate.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "platform/ReviewService.h"
#include "tween/ZSmoothPingPong.h"
#include "ui/ZTappable.h"

namespace Kuv {

struct ReviewStatus {
  bool Success = false;
};

class IReviewController {
 public:
  virtual ~IReviewController() = default;
  virtual engine::Routine RequestReview(std::function<void(ReviewStatus)> stat) = 0;
};

class KuvReview_Android : public IReviewController {
 public:
  KuvReview_Android(engine::SceneObject& host, platform::review::ReviewSettings settings)
      : _reviewManager(host, settings) {}
  engine::Routine RequestReview(std::function<void(ReviewStatus)> stat) override;
  platform::review::ReviewManager& Manager() { return _reviewManager; }

 private:
  platform::review::ReviewManager _reviewManager;
};

// Nothing creates it: iOS shows its prompt by itself.
class KuvReview_iOS : public IReviewController {
 public:
  engine::Routine RequestReview(std::function<void(ReviewStatus)> stat) override;
};

class KuvPlatformChecker {
 public:
  // Reads the purchase service's store-selection text "BillingMode" from the resources.
  explicit KuvPlatformChecker(engine::Resources& resources);
  bool IsGoogle() const { return _isGoogle; }
  bool IsIos() const;
  bool IsWeb() const;
  bool IsAndroid() const { return !IsIos(); }
  bool IsAmazon() const { return !_isGoogle; }

 private:
  bool _isGoogle = false;
};

class KuvReviewSystem : public engine::Component, public Zelmo::Core::ISystem {
 public:
  static engine::Prefab MakePrefab(std::string settingsPath = "config/review");
  static engine::Prefab MakePrefab(platform::review::ReviewSettings settings);

  platform::review::ReviewSettings settings;  // designer-set: how the store's flow behaves

  // Runs the review flow; without one, stat(false) at once.
  void Show(std::function<void(ReviewStatus)> stat = {});
  IReviewController* Controller() const { return _reviewController.get(); }

  void InitSystem() override;
  void StartSystem(Zelmo::Core::ZEngine& engine) override;

 private:
  std::unique_ptr<IReviewController> _reviewController;
  std::unique_ptr<KuvPlatformChecker> _platformChecker;
};

// The rate-us button: shakes now and then and, past the grown-ups' gate, opens the store page.
class KuvHudRateUs : public Zelmo::TwoDee::ZTappableUI {
 public:
  Zelmo::Generic::ZEvent<const std::string&> OnOpen;  // the address opened
  float shakeRotation = 5;

  void InitTappable(engine::Camera* cam) override;
  void Update(float dt) override;

 private:
  void StartShake();
  std::optional<Zelmo::Tween::ZSmoothPingPong> _pingPong;  // started again in place at each round
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv
