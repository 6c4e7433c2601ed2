// Scene changes behind the loader's cover, through the engine object, real scenes and frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ZCoreExt.h"
#include "core/ZEngine.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Fixture.h"
#include "engine/Image.h"
#include "engine/Raycast.h"
#include "engine/RecordingBackend.h"
#include "engine/RectTransform.h"
#include "engine/UIDraw.h"
#include "support/LogCapture.h"
#include "ui/KuvSceneLoader.h"

namespace {
using Kuv::KuvSceneLoader;
using Zelmo::Core::ZCoreExt;
using Zelmo::Core::ZEngine;

// Runs scene changes through a world with three small scenes and checks what the player would see:
// the cover fades in, the loader's steps run behind it, the scene changes and the cover fades out.
// The constructor loads the first scene and keeps pointers to the engine object and its loader,
// which stay usable because both survive later loads. A handler counts loads, and the tests step
// frames until that count moves. Frame also records the cover's alpha, so a whole fade can be
// examined afterwards.
class KuvSceneLoaderTest : public testing_support::WorldTest {
 protected:
  static constexpr float kDt = 0.0625f;  // exact in binary: 8 frames make the 0.5 s fades

  KuvSceneLoaderTest() {
    for (const std::string name : {"Menu", "Game", "Shop"}) {
      // The index is the number of scenes registered so far, so Menu gets 0, Game 1 and Shop 2.
      world.RegisterScene(name, static_cast<int>(world.SceneCount()), [name](engine::World& w) {
        // Every scene holds an engine object, as the app's first scene does.
        w.Instantiate(ZEngine::MakePrefab({KuvSceneLoader::MakePrefab()}));
        // A full-screen button-like image on a high canvas of the scene.
        auto* canvas = w.CreateObject(name + "-content")->AddComponent<engine::Canvas>();
        // A high order makes the test stricter: the cover has to be drawn and hit above this
        // canvas too.
        canvas->sortingOrder = 500;
        auto* panel = canvas->Object().AddChild(name + "-panel");
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the panel over the whole canvas,
        // so a tap at the centre hits it whenever the cover is hidden.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        panel->AddComponent<engine::Image>()->color = engine::Color::Black();
      });
    }
    world.LoadSceneImmediate("Menu");
    // Added after the first scene is in place, so loads starts at 0 and counts only the changes a
    // test asks for.
    world.AddSceneLoadedHandler([this](const engine::Scene&) { ++loads; });
    engineObject = ZEngine::Instance();
    loader = engineObject->GetSystem<KuvSceneLoader>();
  }

  float Alpha() const { return loader->canvasGroup->alpha; }
  bool CoverShown() const { return loader->Object().ActiveSelf(); }
  // Runs frames until a scene is loaded; returns the frames run (0: none within the limit).
  int FramesUntilSceneChange(int limit = 100) {
    // Counting loads instead of comparing scene names also catches a restart, where the name stays
    // the same.
    int before = loads;
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (loads != before) return i;
    }
    return 0;
  }
  void Frame() {
    world.Frame(kDt);
    // Frames without the cover are left out, so alphas holds only values that could be seen.
    if (CoverShown()) alphas.push_back(Alpha());
  }

  ZEngine* engineObject = nullptr;
  KuvSceneLoader* loader = nullptr;
  std::vector<float> alphas;
  int loads = 0;
};

TEST_F(KuvSceneLoaderTest, CoverIsAHiddenCanvasOnTheEngineObjectAboveEveryScene) {
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->Object().Parent(), &engineObject->Object());
  EXPECT_FALSE(CoverShown());
  EXPECT_FALSE(loader->IsBusy());
}

TEST_F(KuvSceneLoaderTest, ShownCoverIsDrawnOverTheWholeScreenAboveTheSceneAndTakesTheTaps) {
  engine::RecordingBackend backend({1280, 720});
  // Each call begins a new backend frame, so the result holds the draws of that moment and not a
  // running total.
  auto drawn = [&] {
    backend.BeginFrame(engine::Color::Clear());
    engine::DrawCanvases(world, backend);
    return backend.draws;
  };
  const engine::Vec2 centre{640, 360};
  EXPECT_EQ(drawn().size(), 1u);  // only the scene's panel
  EXPECT_EQ(engine::RaycastUI(world, centre)->Name(), "Menu-panel");

  ZCoreExt::LoadScene(*loader, "Game");
  // After two of the fade-in's frames the cover is still partly transparent, so the vertex alpha
  // is compared with a value below 1.
  for (int i = 0; i < 2; ++i) Frame();
  auto draws = drawn();
  ASSERT_EQ(draws.size(), 2u);
  const auto& cover = draws.back();  // drawn last: on top
  // The limits start inside out, so the first vertex replaces both; the box then grows to hold
  // every vertex of the cover.
  engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& v : cover.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    EXPECT_FLOAT_EQ(v.color.a, Alpha());
  }
  EXPECT_LE(lo.x, 0.0f);
  EXPECT_LE(lo.y, 0.0f);
  EXPECT_GE(hi.x, 1280.0f);
  EXPECT_GE(hi.y, 720.0f);
  EXPECT_EQ(engine::RaycastUI(world, centre)->Name(), "Cover");

  FramesUntilSceneChange();
  while (CoverShown()) Frame();
  EXPECT_EQ(drawn().size(), 1u);
  EXPECT_EQ(engine::RaycastUI(world, centre)->Name(), "Game-panel");
}

TEST_F(KuvSceneLoaderTest, FadesInThenChangesTheSceneThenFadesOutOverTheNewScene) {
  ZCoreExt::LoadScene(*loader, "Game");
  EXPECT_TRUE(CoverShown());
  // 0.5 s of fade-in and the tick past it (9 frames), then the step's three queue calls.
  EXPECT_EQ(FramesUntilSceneChange(), 12);
  EXPECT_EQ(world.FindObject("Menu-content"), nullptr);
  EXPECT_NE(world.FindObject("Game-content"), nullptr);
  // The same engine and cover survived the change, still fully shown.
  EXPECT_EQ(ZEngine::Instance(), engineObject);
  // Compared exactly: the scene may change only behind a cover that hides it completely.
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(engineObject->CurSceneName(), "Game");

  int framesShown = 0;
  // The limit ends the loop if the cover never goes away, and the count below then fails.
  while (CoverShown() && framesShown < 100) {
    Frame();
    ++framesShown;
  }
  // The fade-out had its first tick in the frame of the change: 7 more reach 0.5 s, 1 passes it.
  EXPECT_EQ(framesShown, 8);
  EXPECT_FALSE(loader->IsBusy());
}

TEST_F(KuvSceneLoaderTest, AlphaNeverShowsValuesJustBelowFull) {
  ZCoreExt::LoadScene(*loader, "Game");
  FramesUntilSceneChange();
  while (CoverShown()) Frame();
  // Up to about 0.9, then straight to 1; from 1 straight below 0.9.
  std::size_t top = 0;
  while (top < alphas.size() && alphas[top] < 1.0f) ++top;
  // top is the first frame at full alpha. If there were none it would equal the size, and the
  // reads below would run past the end, so the test stops here.
  ASSERT_LT(top, alphas.size());
  EXPECT_GE(top, 2u);
  for (std::size_t i = 0; i < alphas.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_TRUE(alphas[i] == 1.0f || alphas[i] <= 0.9f);
    // Only the fade-in has to rise; after top the cover stays full and then falls.
    if (i > 0 && i < top) {
      EXPECT_GT(alphas[i], alphas[i - 1]);
    }
  }
  // A linear fade is at 0.4375 / 0.5 = 0.875 after 7 frames, which lies between this bound and the
  // 0.9 limit.
  EXPECT_GT(alphas[top - 1], 0.8f);
  EXPECT_LT(alphas.back(), 0.9f);
}

TEST_F(KuvSceneLoaderTest, ALoadDuringTheFadeInReplacesTheStepsAndRestartsTheFade) {
  ZCoreExt::LoadScene(*loader, "Game");
  // 4 frames are 0.25 s, half of the fade-in, so a restarted fade is clearly lower one frame
  // later.
  for (int i = 0; i < 4; ++i) Frame();
  float before = Alpha();
  ZCoreExt::LoadScene(*loader, "Shop");
  Frame();
  EXPECT_LT(Alpha(), before);
  FramesUntilSceneChange();
  EXPECT_EQ(world.ActiveScene().name, "Shop");
  // 40 frames are 2.5 s, time enough for the replaced load of Game to show itself if it were still
  // queued.
  EXPECT_EQ(FramesUntilSceneChange(40), 0);  // nothing else is loaded
}

TEST_F(KuvSceneLoaderTest, ActionRunsBeforeTheLoadAndGoingBackUsesThePreviousScene) {
  std::string sceneDuringAction;
  ZCoreExt::LoadScene(*loader, "Game", [&] { sceneDuringAction = world.ActiveScene().name; });
  FramesUntilSceneChange();
  EXPECT_EQ(sceneDuringAction, "Menu");
  // Two steps: the action and the load.
  EXPECT_EQ(loader->Progress().Value()->Max(), 2);
  while (CoverShown()) Frame();

  ZCoreExt::LoadPrevScene(*loader, *engineObject);
  FramesUntilSceneChange();
  EXPECT_EQ(world.ActiveScene().name, "Menu");
  while (CoverShown()) Frame();

  ZCoreExt::RestartScene(*loader);
  // Menu is loaded over Menu, so the name cannot show that anything happened; the load count does.
  // The scene left behind is Menu as well, hence the previous name below.
  EXPECT_GT(FramesUntilSceneChange(), 0);
  EXPECT_EQ(world.ActiveScene().name, "Menu");
  EXPECT_EQ(engineObject->PrevSceneName(), "Menu");
}

TEST_F(KuvSceneLoaderTest, LoadingByBuildIndex) {
  ZCoreExt::LoadScene(*loader, 2);
  FramesUntilSceneChange();
  EXPECT_EQ(world.ActiveScene().name, "Shop");
}

TEST_F(KuvSceneLoaderTest, AnUnknownSceneIsLoggedAndTheCoverStillGoesAway) {
  testing_support::LogCapture log;
  log.ExpectError("LoadScene: no scene named 'Nowhere'");
  ZCoreExt::LoadScene(*loader, "Nowhere");
  // Covers two things at once: no load happens, and the 40 frames outlast both fades, about 20
  // frames in a normal change, so the cover should be gone.
  EXPECT_EQ(FramesUntilSceneChange(40), 0);
  EXPECT_FALSE(CoverShown());
  EXPECT_EQ(world.ActiveScene().name, "Menu");
}

TEST_F(KuvSceneLoaderTest, AnEmptyStepListFadesInThenStraightOut) {
  loader->Load({});
  // The fade-in is over after 9 frames, so at 11 the loader is already fading out; the 12 frames
  // that follow are more than that fade needs.
  for (int i = 0; i < 11; ++i) Frame();
  EXPECT_TRUE(loader->IsFading());
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_FALSE(CoverShown());
  EXPECT_FALSE(loader->IsBusy());
}

}  // namespace
