// Review prompts: available only where the purchase service is set to the Google store; the
// routine reports whether both store steps succeeded, and the store shows its own dialog.
#include <gtest/gtest.h>

#include <optional>

#include "ServicesWorld.h"
#include "engine/FileIO.h"
#include "services/KuvReviewSystem.h"

namespace {

using Kuv::KuvReviewSystem;
using Kuv::ReviewStatus;
using services_test::ServicesWorld;

// Runs the review routine in a services world and checks when, and with what success, it calls
// back. Start builds a new world around the review system with scripted store failures; Show then
// plays the request and launch steps while frames run, and a successful launch waits for a tap in
// the dialog. The second test swaps the asset folder to vary the billing resource, on which the
// existence of a controller depends.
class ReviewTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"review"};
  std::unique_ptr<ServicesWorld> app;

  void Start(platform::review::ReviewSettings settings) {
    // Short answers let the 0.3 seconds run by the test cover both store steps.
    settings.answerSeconds = 0.1f;
    app = std::make_unique<ServicesWorld>(dir / "data",
                                          std::vector<engine::Prefab>{KuvReviewSystem::MakePrefab(settings)});
  }
  KuvReviewSystem& Review() { return *app->System<KuvReviewSystem>(); }
};

TEST_F(ReviewTest, TheRoutineReportsWhetherBothStoreStepsSucceeded) {
  struct Case {
    const char* name;
    bool failRequest, failLaunch, dialogShown, success;
  };
  for (const Case& c :
       {Case{"both succeed", false, false, true, true}, Case{"request fails", true, false, false, false},
        Case{"launch fails", false, true, false, false}}) {
    SCOPED_TRACE(c.name);
    Start({0.1f, c.failRequest, c.failLaunch});
    ASSERT_NE(Review().Controller(), nullptr) << "the packed BillingMode names the Google store";
    // Stays empty until the callback runs, which keeps "not answered yet" apart from "answered
    // with failure".
    std::optional<ReviewStatus> status;
    Review().Show([&](ReviewStatus s) { status = s; });
    app->Run(0.3f);
    EXPECT_EQ(app->Find("ReviewDialog") != nullptr, c.dialogShown);
    if (c.dialogShown) {
      EXPECT_FALSE(status) << "the flow ends when the player leaves the dialog";
      ASSERT_TRUE(app->Tap("Star5"));
      app->Run(0.1f);
    }
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Success, c.success);
    // Start assigns a new world, and the assignment would build that one before destroying the
    // old. Resetting here keeps two engine objects from existing at once.
    app.reset();
  }
}

TEST(ReviewStore, AnotherStoreOrNoStoreSettingGivesNoInAppReview) {
  struct Case {
    const char* billingMode;  // nullptr: no such resource
    bool google;
  };
  for (const Case& c : {Case{R"({"androidStore":"GooglePlay"})", true},
                        Case{R"({"androidStore":"AmazonAppStore"})", false}, Case{nullptr, false}}) {
    testing_support::TempDir dir("review-store");
    std::filesystem::create_directories(dir / "assets");
    // With nullptr no file is written, so the lookup of the resource fails.
    if (c.billingMode) engine::WriteFileAtomic(dir / "assets" / "BillingMode.json", c.billingMode);
    testing_support::LogCapture log;
    // Registered before the world is built, since the missing resource may already be logged while
    // it starts.
    log.ExpectError("missing text resource 'BillingMode'");
    // The case's own asset folder replaces the packed one, so the billing resource is exactly what
    // was written above.
    ServicesWorld app(dir / "data", {KuvReviewSystem::MakePrefab(platform::review::ReviewSettings{})}, {1280, 720},
                      dir / "assets");
    auto& review = *app.System<KuvReviewSystem>();
    EXPECT_EQ(review.Controller() != nullptr, c.google) << (c.billingMode ? c.billingMode : "none");
    std::optional<ReviewStatus> status;
    review.Show([&](ReviewStatus s) { status = s; });
    if (!c.google) {
      // No frame runs between Show and this check, so without a controller the callback must come
      // from inside Show.
      ASSERT_TRUE(status) << "answered at once";
      EXPECT_FALSE(status->Success);
    }
  }
}

}  // namespace
