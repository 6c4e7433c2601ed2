#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Raycast.h"
#include "engine/Text.h"
#include "engine/UIDraw.h"

namespace {

using engine::CanvasGroup;
using engine::Image;
using engine::RaycastUI;
using engine::SceneObject;
using engine::Vec2;

class RaycastTest : public ui_test::UiTest {
 protected:
  // The name of what is under the point, or "" for nothing.
  std::string HitAt(Vec2 p) {
    SceneObject* hit = RaycastUI(world, p);
    return hit ? hit->Name() : "";
  }
  // The alpha of each draw, bottom first (the tests tell elements apart by their alpha).
  std::vector<float> DrawnAlphas() {
    backend.BeginFrame(engine::Color::Clear());
    engine::DrawCanvases(world, backend);
    std::vector<float> alphas;
    for (auto& d : backend.draws) alphas.push_back(d.vertices.front().color.a);
    return alphas;
  }
  const Vec2 centre{960, 540};
};

TEST_F(RaycastTest, HigherCanvasesAndLaterSiblingsAreOnTop) {
  auto* scene = MakeCanvas("SceneCanvas", 0);
  auto* back = MakeImage(&scene->Object(), "Back", FullScreen());
  auto* front = MakeImage(&scene->Object(), "Front", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {}});
  MakeImage(&front->Object(), "Badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {100, 100}, {}});
  EXPECT_EQ(HitAt(centre), "Front");
  EXPECT_EQ(HitAt({10, 10}), "Back");
  EXPECT_EQ(HitAt({960 + 200, 540 + 200}), "Badge");  // a child draws over its parent

  front->Object().SetAsFirstSibling();
  EXPECT_EQ(HitAt(centre), "Back");
  front->Object().SetAsLastSibling();

  // The engine object's canvas was made first but sorts above the scene.
  auto* engineObject = world.CreateObject("Engine");
  engineObject->SetDontDestroyOnLoad();
  engineObject->SetSiblingIndex(0);
  auto* overlay = MakeCanvas("Overlay", 100, engineObject);
  auto* cover = MakeImage(&overlay->Object(), "Cover", FullScreen());
  EXPECT_EQ(HitAt(centre), "Cover");
  overlay->sortingOrder = -1;
  EXPECT_EQ(HitAt(centre), "Front");
  overlay->sortingOrder = 0;  // a tie: hierarchy order, the scene canvas comes later
  EXPECT_EQ(HitAt(centre), "Front");
  overlay->sortingOrder = 1;

  // Elements that do not take casts let them through.
  cover->raycastTarget = false;
  EXPECT_EQ(HitAt(centre), "Front");
  cover->raycastTarget = true;
  cover->Object().SetActive(false);
  EXPECT_EQ(HitAt(centre), "Front");
  overlay->Object().SetActive(false);
  front->SetEnabled(false);
  EXPECT_EQ(HitAt(centre), "Back");
  back->Object().SetActive(false);
  EXPECT_EQ(HitAt(centre), "");
}

TEST_F(RaycastTest, DrawingFollowsTheRaycastOrder) {
  auto* low = MakeCanvas("Low", 0);
  auto* high = MakeCanvas("High", 5);
  // Made in the other order than they stack, and told apart by their alpha.
  MakeImage(&high->Object(), "H1", FullScreen())->color.a = 0.5f;
  MakeImage(&high->Object(), "H2", FullScreen())->color.a = 0.6f;
  MakeImage(&low->Object(), "L1", FullScreen())->color.a = 0.1f;
  auto* text = MakeRect(&low->Object(), "Label")->Object().AddComponent<engine::Text>();
  text->text = "Hi";
  text->color.a = 0.2f;
  std::vector<float> alphas = DrawnAlphas();
  ASSERT_EQ(alphas.size(), 4u);
  EXPECT_FLOAT_EQ(alphas[0], 0.1f);
  EXPECT_FLOAT_EQ(alphas[1], 0.2f);
  EXPECT_FLOAT_EQ(alphas[2], 0.5f);
  EXPECT_FLOAT_EQ(alphas[3], 0.6f);
  EXPECT_EQ(HitAt(centre), "H2");
}

TEST_F(RaycastTest, CanvasGroupsBlockCastsAndFadeTheirSubtree) {
  auto* canvas = MakeCanvas("Canvas");
  auto* back = MakeImage(&canvas->Object(), "Back", FullScreen());
  back->color.a = 0.8f;
  auto* popup = MakeRect(&canvas->Object(), "Popup", FullScreen());
  auto* group = popup->Object().AddComponent<CanvasGroup>();
  auto* panel = MakeImage(&popup->Object(), "Panel", FullScreen());
  auto* innerGroupObject = MakeRect(&panel->Object(), "Inner", FullScreen());
  auto* innerGroup = innerGroupObject->Object().AddComponent<CanvasGroup>();
  MakeImage(&innerGroupObject->Object(), "Close", {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {}});
  const Vec2 closeSpot{1900, 1060};

  EXPECT_EQ(HitAt(centre), "Panel");
  EXPECT_EQ(HitAt(closeSpot), "Close");

  group->blocksRaycasts = false;
  EXPECT_EQ(HitAt(centre), "Back");
  EXPECT_EQ(HitAt(closeSpot), "Back");
  innerGroup->ignoreParentGroups = true;  // its own settings alone count
  EXPECT_EQ(HitAt(closeSpot), "Close");
  EXPECT_EQ(HitAt(centre), "Back");
  innerGroup->ignoreParentGroups = false;

  group->alpha = 0.5f;
  innerGroup->alpha = 0.5f;
  std::vector<float> alphas = DrawnAlphas();
  ASSERT_EQ(alphas.size(), 3u);
  EXPECT_FLOAT_EQ(alphas[0], 0.8f);   // outside the groups
  EXPECT_FLOAT_EQ(alphas[1], 0.5f);   // the panel
  EXPECT_FLOAT_EQ(alphas[2], 0.25f);  // both groups multiply

  // A group above the canvas (on the engine object, say) applies too.
  auto* holder = world.CreateObject("Holder");
  holder->AddComponent<CanvasGroup>()->alpha = 0.5f;
  canvas->Object().SetParent(holder);
  alphas = DrawnAlphas();
  ASSERT_EQ(alphas.size(), 3u);
  EXPECT_FLOAT_EQ(alphas[0], 0.4f);
  EXPECT_FLOAT_EQ(alphas[2], 0.125f);
  group->SetEnabled(false);
  EXPECT_EQ(HitAt(centre), "Panel");
}

}  // namespace
