/*
 * Builds the object tree for the objective banner and returns the component that drives it, with
 * its widget pointers filled in. The backdrop and panel hang from one stretched root, while the
 * texts and icons hang from the panel. No level data is read here, so the wording and the choice
 * of visible rows are left to the component.
 */
#include "scenes/GameBanner.h"

#include "app/play/KTWIceCreamObjective.h"
#include "engine/World.h"
#include "scenes/GameKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

using engine::Color;
using engine::Vec2;

Kuv::Cook::IceCream::KTWIceCreamObjective* AddObjectiveBanner(engine::World& world) {
  engine::SceneObject* canvas = AddCanvas(world, "BannerCanvas", 15);
  engine::SceneObject* screen = canvas->AddChild("Objective");
  Stretch(*screen->AddComponent<engine::RectTransform>());
  auto* banner = screen->AddComponent<Kuv::Cook::IceCream::KTWIceCreamObjective>();
  // The colour set below has alpha 0, so the backdrop starts out fully transparent.
  banner->bg = AddImage(*screen, "Dim", "", kCentre, {0, 0}, {4000, 3000});
  // The backdrop holds the stand's taps until play starts.
  banner->bg->color = Color{0.16f, 0.12f, 0.19f, 0};
  engine::Image* panel = AddIcon(*screen, "Panel", "sprites/ui/panel_wide", {0, 40}, {1100, 560});
  banner->panel = panel->Object().GetComponent<engine::RectTransform>();
  // Positions from here on are offsets within the panel, so moving it carries its contents along.
  engine::SceneObject& p = panel->Object();
  banner->txtLevel = AddText(p, "Level", {0, 190}, {800, 110}, 80);
  banner->imgServe = AddIcon(p, "Serve", "", {-340, 50}, {130, 130});
  banner->serveIcons = ServeIcons(world.GetResources());
  banner->txtObjectiveTitle = AddText(p, "Title", {70, 50}, {680, 110}, 64);
  banner->txtObjectiveTitle->bestFit = true;  // the longer languages shrink to fit
  banner->txtObjectiveTitle->minSize = 36;
  banner->txtObjectiveTitle->maxSize = 64;
  banner->txtObjectiveSubtitle = AddText(p, "Subtitle", {0, -60}, {900, 90}, 52);
  // A relaxed level: the snail and its line stand where the time limit would.
  banner->imgRelaxed = AddIcon(p, "Relaxed", "sprites/ui/icon_relaxed", {-230, -60}, {110, 110});
  banner->txtRelaxed = AddText(p, "RelaxedLine", {60, -60}, {600, 90}, 52);
  // The two rule icons mirror each other about the centre: 140 wide at x -90 and 90, they leave a
  // gap of 40.
  banner->imgTrash = AddIcon(p, "NoTrash", "sprites/ui/icon_no_trash_on", {-90, -175}, {140, 140});
  banner->imgAngry = AddIcon(p, "NoAngry", "sprites/ui/icon_no_angry_on", {90, -175}, {140, 140});
  return banner;
}

}  // namespace scenes
