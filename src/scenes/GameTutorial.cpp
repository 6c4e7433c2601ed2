#include "scenes/GameTutorial.h"

#include <string>

#include "app/play/KCICGameController.h"
#include "app/play/KCICGameTutorPanel.h"
#include "app/play/KCICGameTutorial.h"
#include "engine/CanvasGroup.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "scenes/GameKit.h"
#include "scenes/SceneKit.h"
#include "ui/KuvHudTutorFinger.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr engine::Color kHintInk = engine::Color::Hex(0x4A3848);
constexpr int kFingerFrames = 4;
// The frames are 250 x 270 with the fingertip 58 px from the left and 44 px from the top: the
// picture's centre sits this far from the tip (world units at scale 1), so that the object's
// position is where the finger points and its pulse swells around that point.
constexpr Vec2 kTipToCentre{(125.0f - 58.0f) / 100, -(135.0f - 44.0f) / 100};
constexpr float kFingerScale = 0.85f;
// The fingertip stops this far from a station's centre: at the edge of a cone, a tub or the jar.
constexpr float kFingerStandOff = 0.8f;

Kuv::KuvHudTutorFinger* AddFinger(engine::World& world) {
  SceneObject* obj = world.CreateObject("TutorFinger");
  auto* finger = obj->AddComponent<Kuv::KuvHudTutorFinger>();
  finger->standOff = kFingerStandOff;
  finger->srFinger = AddGameSprite(*obj, "Sprite", "", kTipToCentre * kFingerScale, 200, "Flying");
  finger->srFinger->Object().SetLocalScale({kFingerScale, kFingerScale, 1});
  for (int i = 1; i <= kFingerFrames; ++i)
    finger->sprTap.push_back(world.GetResources().LoadSprite("sprites/ui/tutor_finger_" + std::to_string(i)));
  finger->srFinger->sprite = finger->sprTap.front();
  return finger;
}

// Over the display, under the banner, pause and end screens; it lets every tap through.
Kuv::Cook::IceCream::KCICGameTutorPanel* AddPanel(engine::World& world) {
  SceneObject* canvas = AddCanvas(world, "TutorCanvas", 10);
  engine::Image* back = AddImage(*canvas, "TutorPanel", "sprites/ui/tutor_panel", {1, 0}, {-340, 130}, {640, 230});
  back->raycastTarget = false;
  SceneObject& o = back->Object();
  auto* panel = o.AddComponent<Kuv::Cook::IceCream::KCICGameTutorPanel>();
  panel->cg = o.AddComponent<engine::CanvasGroup>();
  panel->cg->blocksRaycasts = false;
  panel->cg->interactable = false;
  engine::RectTransform* area = AddRect(o, "Text", {0.5f, 0.5f}, {0, 8}, {560, 170});
  panel->txt = AddLabel(area->Object(), "Label", "", 56, kHintInk);
  panel->txt->bestFit = true;
  panel->txt->minSize = 34;
  panel->txt->maxSize = 56;
  return panel;
}

}  // namespace

Kuv::Cook::IceCream::KCICGameTutorial* AddGameTutorial(engine::World& world,
                                                       Kuv::Cook::IceCream::KCICGameController& gc) {
  auto* tutorial = world.CreateObject("Tutorial")->AddComponent<Kuv::Cook::IceCream::KCICGameTutorial>();
  tutorial->finger = AddFinger(world);
  tutorial->panel = AddPanel(world);
  gc.gameTutorial = tutorial;
  return tutorial;
}

}  // namespace scenes
