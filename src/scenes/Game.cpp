/*
 * Builds the play scene in code: camera, stand, customers' place, heads-up display, pop-ups and
 * the controller that runs them. BuildGame creates the objects in order, and the Add functions
 * store pointers to what they made in the controller or its stations, which do the work once the
 * scene wakes. Things that appear during play are passed on as templates. What depends on loaded
 * data waits for two waking components, one choosing the level and view width, the other mirroring
 * the layout; small per-frame components then follow the camera as the view changes shape.
 */
#include "scenes/Game.h"

#include <algorithm>

#include "app/play/KCICGameController.h"
#include "app/play/KCICGameTutorPanel.h"
#include "app/play/KCICGameTutorial.h"
#include "cook/KuvCookHudIconObjective.h"
#include "cook/KuvCookHudRadialProgress.h"
#include "cook/KuvCookHudTimer.h"
#include "core/CameraExtensions.h"
#include "core/SceneStarter.h"
#include "core/UIRectExtensions.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayers.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceBox.h"
#include "level/KuvCookIceCream.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "level/KuvCookIceCreamPaths.h"
#include "level/KuvCookIceCreamTrash.h"
#include "progress/IComfortSettings.h"
#include "progress/KCICSystem.h"
#include "scenes/GameBanner.h"
#include "scenes/GameCustomer.h"
#include "scenes/GameEnding.h"
#include "scenes/GameKit.h"
#include "scenes/GameMirror.h"
#include "scenes/GamePause.h"
#include "scenes/GameTutorial.h"
#include "scenes/SceneKit.h"
#include "scenes/SystemTemplates.h"
#include "ui/KTCameraFitter.h"
#include "ui/ZParticlePool.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Prefab;
using engine::SceneObject;
using engine::Vec2;
namespace Cook = Kuv::Cook;

// The stand is laid out on a 19.2 x 10.8 area (the 1080-line reference at 100 px a unit) that the
// camera keeps whole on every screen shape: two rows of ten cells across the counter's front,
// each cell 1.92 x 2.1 units, so every tap target is at least 175 reference pixels.
constexpr float kStandWidth = 19.2f;
constexpr float kStandHalfHeight = 5.4f;
constexpr float kCustomerHalfWidth = 1.35f;  // a child at the counter to the tip of its swinging hand
// The two rows fill the space from the counter line to the foot of the stand exactly: row A is
// centred at -2.25, row B at -4.35, and row B's lower edge is -5.4, which is minus
// kStandHalfHeight. Changing one of these heights opens a gap or pushes row B out of view.
constexpr float kCounterTop = -1.2f;
constexpr float kCell = 1.92f;
constexpr float kRowHeight = 2.1f;
constexpr float kRowA = kCounterTop - kRowHeight * 0.5f;
constexpr float kRowB = kRowA - kRowHeight;
// The centre of a column, 0 to 9: column 0 is at -8.64, column 9 at 8.64, and the cells' outer
// edges meet the stand's at -9.6 and 9.6.
constexpr float CellX(int column) { return -9.6f + kCell * (static_cast<float>(column) + 0.5f); }

const std::string kIce = "sprites/icecream/";

// The sprites below name their layers by these strings, such as "Background" and "Flying", so a
// renamed layer has to be renamed there too.
void SetLayers() { engine::SortingLayers::Set({"Background", "Customers", "Default", "Flying"}); }

// Keeps a canvas rectangle over a world object, whatever the screen's shape.
class PinToWorld : public engine::Component {
 public:
  explicit PinToWorld(const SceneObject& target, Vec2 offset) : _target(&target), _offset(offset) {}
  // Runs every frame because the camera's size and height can change after the scene is built.
  // Without a camera or a rectangle it leaves the object where it was. The target is not owned and
  // has to live as long as this component.
  void LateUpdate(float) override {
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    // The offset is added in world units before the projection, so the gap to the target shrinks
    // and grows with the view.
    engine::Vec3 screen = camera->WorldToScreenPoint(_target->Position() + engine::Vec3(_offset));
    Zelmo::UIRectExtensions::SetWorldPos(*rect, screen.XY());
  }

 private:
  const SceneObject* _target;
  Vec2 _offset;
};

// The stand keeps the bottom of the view on screens taller than 16:9 (a tablet's 4:3): the
// camera rises by what the view gains, so the counter stays at the screen's foot and the sky
// takes the extra height.
class StandOnTheViewsFoot : public engine::Component {
 public:
  explicit StandOnTheViewsFoot(float standHalfHeight) : _standHalfHeight(standHalfHeight) {}
  // Sets the height from the current size instead of adding to it, so repeated frames do not
  // drift. On a 4:3 screen the 19.2 width needs a half height of 7.2: the camera goes to 1.8 and
  // the view's foot stays at 1.8 - 7.2 = -5.4. A view smaller than the stand leaves it at 0.
  void LateUpdate(float) override {
    auto* camera = Object().GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, std::max(0.0f, camera->orthographicSize - _standHalfHeight), at.z});
  }

 private:
  float _standHalfHeight;
};

// Keeps an object a fixed distance under the top of the view, under the heads-up display.
class HangFromViewTop : public engine::Component {
 public:
  explicit HangFromViewTop(float below) : _below(below) {}
  // Works in world positions and changes only the height. With the usual view top at 5.4 and a
  // distance of 0.68 the object hangs at 4.72; when the top rises to 9.0 on a 4:3 screen it
  // follows to 8.32.
  void LateUpdate(float) override {
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera) return;
    const engine::Rect view = Zelmo::CameraExtensions::OrthoBounds(*camera);
    const engine::Vec3 at = Object().Position();
    Object().SetPosition({at.x, view.y + view.h - _below, at.z});
  }

 private:
  float _below;
};

// A tap area of at least one cell around an object.
void AddTapArea(SceneObject& o, Vec2 size) { o.AddComponent<engine::BoxCollider2D>()->size = size; }

// --- templates ------------------------------------------------------------------------------------

Prefab LayerTemplate() {
  // A template is a name and a function that fills the object it is given. Pointers are wired
  // inside that function, so each object refers to its own renderers and not to those of another
  // copy.
  return {"Layer", [](SceneObject& o) { o.AddComponent<engine::SpriteRenderer>(); }};
}

Prefab ScoopTemplate() {
  return {"Ice", [](SceneObject& o) {
            auto* ice = o.AddComponent<Cook::KuvCookIce>();
            ice->sr = o.AddComponent<engine::SpriteRenderer>();
          }};
}

Prefab ToppingTemplate() {
  return {"Topping", [](SceneObject& o) {
            auto* topping = o.AddComponent<Cook::KuvCookIceTopping>();
            topping->srTarget = o.AddChild("Target")->AddComponent<engine::SpriteRenderer>();
            // Keeps the topping in front of the scoops as long as their sorting orders stay below
            // 10.
            topping->srTarget->sortingOrder = 10;
          }};
}

// A drawing of an ordered item: layers and a topping above them.
void BuildContent(SceneObject& o) {
  auto* content = o.AddComponent<Cook::KuvCookIceCreamContent>();
  content->templateSr = LayerTemplate();
  content->srTopping = o.AddChild("Topping")->AddComponent<engine::SpriteRenderer>();
}

Prefab OrderAnimTemplate() {
  return {"OrderAnim", [](SceneObject& o) {
            auto* group = o.AddComponent<engine::SortingGroup>();
            group->sortingLayer = "Flying";
            group->sortingOrder = 10;
            o.SetLocalScale({0.6f, 0.6f, 1});
            BuildContent(o);
          }};
}

// Back, fill and front are stacked in that order, so the drink shows between the two sides of the
// glass. The sorting group makes the three sort as one picture, which keeps neighbouring glasses
// from mixing their layers. The same template serves the glass in the maker and those on the
// shelf.
Prefab MilkshakeTemplate() {
  return {"Milkshake", [](SceneObject& o) {
            auto* shake = o.AddComponent<Cook::KuvCookIceCreamMilkshake>();
            shake->sortGroup = o.AddComponent<engine::SortingGroup>();
            shake->srBack = o.AddChild("Back")->AddComponent<engine::SpriteRenderer>();
            shake->srFill = o.AddChild("Fill")->AddComponent<engine::SpriteRenderer>();
            shake->srFill->sortingOrder = 1;
            shake->srFront = o.AddChild("Front")->AddComponent<engine::SpriteRenderer>();
            shake->srFront->sortingOrder = 2;
          }};
}

Prefab CupcakeTemplate() {
  return {"Cupcake", [](SceneObject& o) {
            auto* product = o.AddComponent<Cook::KuvCookOvenProduct>();
            product->resourcePrefix = Cook::IceCreamPaths::kCupcake;
            // The root carries the slot's picture, loaded here; the product's own picture is a
            // child 0.55 higher and gets no sprite yet.
            product->srBounds = o.AddComponent<engine::SpriteRenderer>();
            product->srBounds->sprite = o.GetWorld().GetResources().LoadSprite(kIce + "cupcake_slot");
            product->srBounds->sortingOrder = 2;
            SceneObject* target = o.AddChild("Target");
            target->SetLocalPosition({0, 0.55f, 0});
            product->srTarget = target->AddComponent<engine::SpriteRenderer>();
          }};
}

// A ring that fills over a preparation time.
Cook::KuvCookHudRadialProgress* AddRing(SceneObject& parent, Vec2 at) {
  SceneObject* obj = parent.AddChild("Ring");
  obj->SetLocalPosition({at.x, at.y, 0});
  obj->SetLocalScale({0.6f, 0.6f, 1});
  AddGameSprite(*obj, "Back", "sprites/ui/ring_back", {0, 0}, 20);
  auto* ring = obj->AddComponent<Cook::KuvCookHudRadialProgress>();
  // Each ring gets a material of its own. The fill is drawn through it, so a shared one would tie
  // the maker's ring and the oven's ring to the same progress.
  ring->mat = std::make_shared<engine::Material>(engine::MaterialKind::Arc2, "ring");
  ring->srTarget = AddGameSprite(*obj, "Fill", "sprites/ui/ring_fill", {0, 0}, 21);
  return ring;
}

// --- the stand ------------------------------------------------------------------------------------

Kuv::Cook::IceCream::KTCameraFitter* AddCamera(engine::World& world) {
  // The fitter is returned because the level may need a wider view than the 19.2 set here;
  // LevelSetUp changes refWidth on waking.
  SceneObject* obj = world.CreateObject("Main Camera");
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->orthographicSize = kStandHalfHeight;
  camera->backgroundColor = Color::Hex(0xBDE8F7);
  auto* fitter = obj->AddComponent<Kuv::Cook::IceCream::KTCameraFitter>();
  fitter->refWidth = kStandWidth;
  fitter->minOrthoSize = kStandHalfHeight;
  obj->AddComponent<StandOnTheViewsFoot>(kStandHalfHeight);
  return fitter;
}

void AddBackdrop(engine::World& world) {
  SceneObject* backdrop = world.CreateObject("Backdrop");
  // The painted stand, wide enough for a 19.5:9 phone, its counter top on the counter line.
  engine::SpriteRenderer* bg =
      AddGameSprite(*backdrop, "Stand", "sprites/bg/game", {0, kCounterTop + 2.3f * 1.25f}, 0, "Background");
  // The same 1.25 stands in the picture's height above: the painted counter top lies 2.3 below the
  // picture's centre, 2.875 once scaled, which puts the centre at 1.675. Change both together or
  // the painted counter leaves the counter line.
  bg->Object().SetLocalScale({1.25f, 1.25f, 1});
  // The counter's front reaches below any screen's bottom edge.
  engine::SpriteRenderer* front =
      AddGameSprite(*backdrop, "CounterFront", "sprites/ui/white", {0, kCounterTop - 6}, -5);
  // The white picture is only tinted here. Its order of -5 keeps it behind the station pictures,
  // whose orders start at 0.
  front->color = Color::Hex(0xFFA76B);
  front->Object().SetLocalScale({250, 75, 1});
}

Cook::KuvCookIceCream* AddIceCream(SceneObject& stand) {
  SceneObject* obj = stand.AddChild("IceCream");
  // x 0 is the border between columns 4 and 5, so the ice cream takes the two cells between the
  // toppings and the milkshake shelf.
  obj->SetLocalPosition({0, kRowA - 0.55f, 0});
  obj->SetLocalScale({0.8f, 0.8f, 1});
  auto* iceCream = obj->AddComponent<Cook::KuvCookIceCream>();
  iceCream->srCone = AddGameSprite(*obj, "Cone", "", {0, 0}, 0);
  iceCream->parentIce = obj->AddChild("Scoops");
  iceCream->parentIce->SetLocalPosition({0, 1.75f, 0});
  iceCream->templateIce = ScoopTemplate();
  iceCream->templateTopping = ToppingTemplate();
  iceCream->templateFxReady = SparkleTemplate("FxReady", 0, true);
  // The whole spot takes taps, also above a tall ice cream.
  // From the second row's top edge up to above a tall ice cream (local units, scale 0.8).
  obj->AddComponent<engine::BoxCollider2D>()->size = {2 * kCell / 0.8f, 5.0f};
  // In world units the area is 3.84 wide, two cells, and 4 high. Its centre is at -2.8 + 1.5 =
  // -1.3, so it runs from -3.3, the top edge of row B, up to 0.7. A change of the object's scale
  // or height needs new numbers here.
  obj->GetComponent<engine::BoxCollider2D>()->offset = {0, 1.875f};
  return iceCream;
}

// Fills columns 0 to 3 of row A with the cones and toppings and columns 0 to 5 of row B with the
// tubs. The renderers with an empty path start without a picture.
void AddDispensers(Cook::KuvCookIceCreamStations& stations, SceneObject& stand) {
  SceneObject* cone = stand.AddChild("Cones");
  cone->SetLocalPosition({CellX(0), kRowA, 0});
  stations.iceCone = cone->AddComponent<Cook::KuvCookIceCone>();
  stations.iceCone->sr = AddGameSprite(*cone, "Sprite", "", {0, 0}, 1);
  AddTapArea(*cone, {kCell, kRowHeight});

  // The array's order is both the order on the counter, from column 1, and the order in the
  // stations' list. Each entry is the box's ingredient id as well as part of its object's name.
  const char* toppings[] = {"cherry", "sprinkles", "wafer"};
  for (int i = 0; i < 3; ++i) {
    SceneObject* bowl = stand.AddChild(std::string("Topping_") + toppings[i]);
    bowl->SetLocalPosition({CellX(1 + i), kRowA, 0});
    auto* box = bowl->AddComponent<Cook::KuvCookIceToppingBox>();
    box->id = toppings[i];
    box->srFill = AddGameSprite(*bowl, "Fill", "", {0, 0}, 1);
    box->srLid = AddGameSprite(*bowl, "Lid", kIce + "toppingbox_lid", {0, 0}, 2);
    AddTapArea(*bowl, {kCell, kRowHeight});
    stations.toppingBoxes.push_back(box);
  }

  const char* flavours[] = {"ice_chocolate", "ice_vanilla", "ice_strawberry",
                            "ice_mint",      "ice_banana",  "ice_blueberry"};
  // The count has to match the array above. A seventh tub would land in column 6 of this row,
  // where the cupcake tray begins.
  for (int i = 0; i < 6; ++i) {
    SceneObject* tub = stand.AddChild(std::string("Box_") + flavours[i]);
    tub->SetLocalPosition({CellX(i), kRowB, 0});
    auto* box = tub->AddComponent<Cook::KuvCookIceBox>();
    box->id = flavours[i];
    box->sr = AddGameSprite(*tub, "Sprite", "", {0, 0}, 1);
    AddTapArea(*tub, {kCell, kRowHeight});
    stations.iceBoxes.push_back(box);
  }
}

// The maker stands on the counter between two customers' places; its shelf takes the right half
// of the first row.
void AddMilkshakeStation(Cook::KuvCookIceCreamStations& stations, SceneObject& stand) {
  SceneObject* makerObj = stand.AddChild("MilkshakeMaker");
  makerObj->SetLocalPosition({-5.8f, kCounterTop + 0.95f, 0});
  makerObj->SetLocalScale({0.6f, 0.6f, 1});
  auto* maker = makerObj->AddComponent<Cook::KuvCookIceCreamMilkshakeMaker>();
  maker->srBack = AddGameSprite(*makerObj, "Back", "", {0, 0}, 3);
  maker->srFlow = AddGameSprite(*makerObj, "Flow", "", {0, -0.2f}, 4);
  // The glass being filled is built at once as part of the maker, while the shelf below only
  // receives the template.
  SceneObject* glass = stand.GetWorld().Instantiate(MilkshakeTemplate(), makerObj);
  glass->SetLocalPosition({0, -0.55f, 0});
  maker->fillTarget = glass->GetComponent<Cook::KuvCookIceCreamMilkshake>();
  // Order 5 slips the whole glass between the flow at 4 and the maker's front at 8, so the drink
  // pours behind the front and the glass stands inside the machine.
  glass->GetComponent<engine::SortingGroup>()->sortingOrder = 5;
  maker->srFront = AddGameSprite(*makerObj, "Front", "", {0, 0}, 8);
  maker->fillResourcePath = Cook::IceCreamPaths::kMilkshakeFill;
  maker->sfxDone = "shake_done";
  maker->timer = AddRing(*makerObj, {1.4f, 1.2f});
  // Maker and shelf both start inactive, so a level without milkshakes can leave them off.
  // Switching on one does not switch on the other.
  makerObj->SetActive(false);
  stations.milkshakeMaker = maker;

  SceneObject* shelf = stand.AddChild("MilkshakeArea");
  shelf->SetLocalPosition({(CellX(6) + CellX(9)) * 0.5f, kRowA, 0});
  auto* area = shelf->AddComponent<Cook::KuvCookIceCreamMilkshakeArea>();
  area->templateMilkshake = MilkshakeTemplate();
  for (int i = 0; i < 4; ++i) {
    SceneObject* slot = shelf->AddChild("Slot" + std::to_string(i));
    // World position on purpose: CellX already counts from the stand's middle. As a local position
    // the first slot would get the shelf's 5.76 added to its own 2.88 and stand at 8.64, in the
    // last column. This relies on the stand itself lying at the origin while it is built.
    slot->SetPosition({CellX(6 + i), kRowA, 0});
    area->positions.push_back(slot);
  }
  // One area covers all four slots, from 1.92 to 9.6, so a tap lands on the shelf and not on a
  // single slot.
  AddTapArea(*shelf, {4 * kCell, kRowHeight});
  shelf->SetActive(false);
  stations.milkshakeArea = area;
}

// The oven and its tray follow the pattern of the milkshake station: two objects, both inactive at
// first, with the tray in columns 6 to 9 of row B, right under the shelf.
void AddCupcakeStation(Cook::KuvCookIceCreamStations& stations, SceneObject& stand) {
  SceneObject* ovenObj = stand.AddChild("Oven");
  ovenObj->SetLocalPosition({5.9f, kCounterTop + 0.78f, 0});
  ovenObj->SetLocalScale({0.6f, 0.6f, 1});
  auto* oven = ovenObj->AddComponent<Cook::KuvCookOven>();
  oven->srBody = AddGameSprite(*ovenObj, "Body", "", {0, 0}, 3);
  oven->srBaking = AddGameSprite(*ovenObj, "Baking", kIce + "oven_baking", {0, 0}, 4);
  oven->srOpen = AddGameSprite(*ovenObj, "DoorOpen", "", {0, 0}, 5);
  oven->srClose = AddGameSprite(*ovenObj, "DoorClose", "", {0, 0}, 5);
  oven->sfxBakeStart = "oven_start";
  oven->sfxBakeDone = "oven_done";
  oven->timer = AddRing(*ovenObj, {1.9f, 1.4f});
  // Its tap area stands on the counter line, above the shelf's and below two-item bubbles.
  AddTapArea(*ovenObj, {kCell / 0.6f, 1.9f / 0.6f});
  // Sizes are divided by the oven's scale of 0.6 to come out in world units. The area's centre is
  // at -0.42 + 0.17 = -0.25 and its height is 1.9, so its lower edge is -1.2, the counter line,
  // and it does not overlap the shelf's area.
  ovenObj->GetComponent<engine::BoxCollider2D>()->offset = {0, 0.283f};
  ovenObj->SetActive(false);
  stations.oven = oven;

  SceneObject* tray = stand.AddChild("CupcakeArea");
  tray->SetLocalPosition({(CellX(6) + CellX(9)) * 0.5f, kRowB - 0.5f, 0});
  auto* area = tray->AddComponent<Cook::KuvCookIceCreamCupcakeArea>();
  area->templateProduct = CupcakeTemplate();
  // Slots of the cupcake dish's width scaled to one cell.
  area->parentProduct = tray->AddChild("Products");
  // A dish 1.3 wide becomes 1.92. The scale sits on this child and not on the tray, so the tray's
  // tap area below keeps plain world sizes.
  area->parentProduct->SetLocalScale({kCell / 1.3f, kCell / 1.3f, 1});
  AddTapArea(*tray, {4 * kCell, kRowHeight});
  // Undoes the tray's shift of 0.5 below the row, so the tap area fills row B exactly, from -5.4
  // to -3.3.
  tray->GetComponent<engine::BoxCollider2D>()->offset = {0, 0.5f};
  tray->SetActive(false);
  stations.cupcakeArea = area;
}

void AddTrash(Cook::KuvCookIceCreamStations& stations, SceneObject& stand) {
  SceneObject* obj = stand.AddChild("Trash");
  // Far below the view's foot at -5.4, so the can is out of sight until something moves it.
  obj->SetLocalPosition({0, -20, 0});
  auto* trash = obj->AddComponent<Cook::KuvCookIceCreamTrash>();
  trash->srBounds = AddGameSprite(*obj, "Can", "sprites/ui/trash", {0, 0}, 0, "Flying");
  trash->sfxTrashed = "trash";
  stations.trash = trash;
}

void AddCandyJar(Cook::KuvCookIceCreamStations& stations, engine::World& world, SceneObject& canvasRoot) {
  // In the display's row between the objective and the coins, above the bubbles, on every shape.
  SceneObject* obj = world.CreateObject("CandyJar");
  constexpr float kJarScale = 0.45f, kJarBelowTop = 0.68f;
  // This height is only the starting one; HangFromViewTop sets it again as the view changes. The
  // jar is an object of its own outside the stand, which is why mirroring has to be told about it
  // separately.
  obj->SetLocalPosition({-2.4f, kStandHalfHeight - kJarBelowTop, 0});
  obj->SetLocalScale({kJarScale, kJarScale, 1});
  obj->AddComponent<HangFromViewTop>(kJarBelowTop);
  auto* jar = obj->AddComponent<Cook::KCICGameCandyJar>();
  AddGameSprite(*obj, "Jar", "sprites/ui/candy_jar", {0, 0}, 30);
  // The middle candy lies 0.25 higher than the outer two, and order 31 puts them all in front of
  // the jar. The picture files count from 1, the loop from 0.
  for (int i = 0; i < 3; ++i)
    jar->candies.push_back(
        AddGameSprite(*obj, "Candy" + std::to_string(i), "sprites/ui/candy_" + std::to_string(i + 1),
                      {-0.45f + 0.45f * static_cast<float>(i), -0.4f + 0.25f * static_cast<float>(i % 2)}, 31));
  // Its tap area reaches down from the view's top edge, a cell high.
  AddTapArea(*obj, {1.9f / kJarScale, 1.9f / kJarScale});
  // Size and offset are divided by the jar's scale. The centre comes to 0.95 below the view's top,
  // half of the 1.9 height, so the area's upper edge meets the top of the screen.
  obj->GetComponent<engine::BoxCollider2D>()->offset = {0, (kJarBelowTop - 0.95f) / kJarScale};
  jar->lvlToShow = 0;
  // The count is canvas text while the jar is a world object, so the rectangle's own position does
  // not matter: PinToWorld moves it beside the jar.
  engine::RectTransform* countRect = AddRect(canvasRoot, "CandyCount", {0.5f, 0.5f}, {0, 0}, {120, 70});
  countRect->Object().AddComponent<PinToWorld>(*obj, Vec2{0.55f, -0.35f});
  jar->txtCount = AddLabel(countRect->Object(), "Text", "", 50, kInk);
  stations.candyJar = jar;
}

// --- the heads-up display -------------------------------------------------------------------------

void AddHud(Cook::KuvCookIceCreamController& gc, SceneObject& canvas) {
  auto& resources = canvas.GetWorld().GetResources();
  // Each group is anchored to a part of the top edge: the objective to the left corner, the coins
  // to the middle, the timer and rule icons to the right corner. They keep their distance from it
  // on any width, and the free space between them is what shrinks.
  engine::Image* serveBack = AddImage(canvas, "Objective", "sprites/ui/bar_back", {0, 1}, {330, -70}, {520, 80});
  auto* serve = serveBack->Object().AddComponent<Cook::KCICGameHudServe>();
  serve->imgFill = AddImage(serveBack->Object(), "Fill", "sprites/ui/bar_fill", {0.5f, 0.5f}, {20, 0}, {440, 56});
  serve->imgFill->type = engine::ImageType::Filled;
  serve->imgFill->fillMethod = engine::FillMethod::Horizontal;
  // A filled image shows only this share of its width, so the bar starts empty.
  serve->imgFill->fillAmount = 0;
  serve->txtIndicator = AddText(serveBack->Object(), "Label", {20, 0}, {440, 70}, 46, kInk);
  serve->imgIcon = AddImage(serveBack->Object(), "Icon", "", {0, 0.5f}, {0, 0}, {110, 110});
  serve->imgCheck = AddImage(serveBack->Object(), "Check", "sprites/ui/icon_check", {1, 0.5f}, {0, 0}, {90, 90});
  serve->durationAdd = 0.3f;
  serve->sprIcons = ServeIcons(resources);
  gc.hudServe = serve;

  // Left of the centre, so that a tablet's narrower bar keeps the count clear of the timer.
  engine::Image* coinIcon = AddImage(canvas, "EarnedCoins", "sprites/ui/coin", {0.5f, 1}, {-40, -70}, {90, 90});
  auto* coins = coinIcon->Object().AddComponent<Cook::KCICGameHudEarnedCoins>();
  coins->txtCoins = AddLabel(AddRect(coinIcon->Object(), "Label", {1, 0.5f}, {90, 0}, {160, 80})->Object(), "Text", "0",
                             52, kInk, engine::TextAnchor::MiddleLeft);
  gc.hudEarnedCoins = coins;

  engine::Image* timerIcon = AddImage(canvas, "Timer", "sprites/ui/icon_timer", {1, 1}, {-640, -70}, {90, 90});
  auto* timer = timerIcon->Object().AddComponent<Cook::KuvCookHudTimer>();
  timer->txtTimer = AddLabel(AddRect(timerIcon->Object(), "Label", {1, 0.5f}, {80, 0}, {150, 80})->Object(), "Text", "",
                             48, kInk, engine::TextAnchor::MiddleLeft);
  gc.hudTimer = timer;

  // Loads both pictures of a rule at once and leaves the image blank; the icon component has what
  // it needs to show either state. The lambda borrows the canvas and resources and is used only
  // within this function.
  auto ruleIcon = [&](const char* name, float x, const char* on, const char* off) {
    engine::Image* image = AddImage(canvas, name, "", {1, 1}, {x, -70}, {100, 100});
    auto* icon = image->Object().AddComponent<Cook::KuvCookHudIconObjective>();
    icon->imgIcon = image;
    icon->sprActive = resources.LoadSprite(on);
    icon->sprInactive = resources.LoadSprite(off);
    return icon;
  };
  gc.hudCantTrash = ruleIcon("NoTrash", -190, "sprites/ui/icon_no_trash_on", "sprites/ui/icon_no_trash_off");
  gc.hudCantAngry = ruleIcon("NoAngry", -70, "sprites/ui/icon_no_angry_on", "sprites/ui/icon_no_angry_off");
}

// The level's short name on a plaque under the objective's bar, in the sky's free corner.
engine::Text* AddLevelLabel(SceneObject& canvas) {
  engine::Image* plaque = AddImage(canvas, "Level", "sprites/ui/tab", {0, 1}, {150, -165}, {230, 90});
  // The plaque is only for reading. Presses go through it to whatever lies behind.
  plaque->raycastTarget = false;
  return AddLabel(plaque->Object(), "Text", "", 52, kInk);
}

// --- controllers ----------------------------------------------------------------------------------

SceneObject* AddParticlePool(engine::World& world) {
  SceneObject* obj = world.CreateObject("ParticlePool");
  auto* pool = obj->AddComponent<Zelmo::TwoDee::ZParticlePool>();
  // The name "served" is the one the controller gets as fxServed, so the two have to stay equal
  // for the effect to be found.
  pool->templates.push_back({SparkleTemplate("Served", 18, false), "served", 4, true});
  return obj;
}

// Selects the level the scene was built for, if any, and widens the view when the level's
// outermost counter places need it.
class LevelSetUp : public engine::Component {
 public:
  LevelSetUp(Zelmo::Core::ZEngine& engine, Kuv::Cook::IceCream::KTCameraFitter& fitter, std::optional<int> levelNumber)
      : _engine(&engine), _fitter(&fitter), _levelNumber(levelNumber) {}
  // The level is chosen first because the width is then read from the current level. Players'
  // numbers start at 1 and indices at 0, so level 1 selects index 0. Without a number the level
  // already selected is kept, and without the data system or a current level the view keeps its
  // width.
  void Awake() override {
    auto* data = _engine->GetSystem<Kuv::Cook::IceCream::KCICSystem>(false);
    if (!data) return;
    if (_levelNumber) data->SetCurLevelIdx(*_levelNumber - 1);
    if (const auto* level = data->CurOriginLevel()) _fitter->refWidth = ViewWidthFor(level->maxCustomer);
  }

 private:
  // Expects the places ordered from left to right, so the first and last are the outermost. If
  // they stood at -9 and 9, the view would need 2 * (9 + 1.35) = 20.7; up to 8.25 the stand's own
  // 19.2 is enough. A customer count with no entry also gives 19.2.
  static float ViewWidthFor(int maxCustomer) {
    const auto& places = Cook::KuvCookIceCreamController::Spawner::Positions();
    auto it = places.find(maxCustomer);
    float outermost = it == places.end() ? 0.0f : std::max(-it->second.front(), it->second.back());
    return std::max(kStandWidth, 2 * (outermost + kCustomerHalfWidth));
  }
  Zelmo::Core::ZEngine* _engine;
  Kuv::Cook::IceCream::KTCameraFitter* _fitter;
  std::optional<int> _levelNumber;
};

// Lays the stand out for the left hand on waking, when the settings have been read and before
// the scene's controllers take any position.
class MirrorWhenLeftHanded : public engine::Component {
 public:
  MirrorWhenLeftHanded(Zelmo::Core::ZEngine& engine, SceneObject& stand, SceneObject& hud,
                       Kuv::Cook::IceCream::KCICGameController& gc)
      : _engine(&engine), _stand(&stand), _hud(&hud), _gc(&gc) {}
  // The setting is read once, so a change during play does not move the stand. Without comfort
  // settings the layout stays as built.
  void Awake() override {
    auto* comfort = _engine->GetSystem<Kuv::Cook::IceCream::IComfortSettings>(false);
    if (!comfort || !comfort->IsMirrored().Value()) return;
    // The lesson's text box moves to the side the stations left, so it covers none of them.
    auto* tutor = _gc->gameTutorial ? _gc->gameTutorial->panel : nullptr;
    // The jar and the lesson's panel are passed separately from the stand and the display. Either
    // entry can be null, when there is no jar or no lesson.
    MirrorGameLayout(*_stand, *_hud, {_gc->stations.candyJar ? &_gc->stations.candyJar->Object() : nullptr},
                     {tutor ? &tutor->Object() : nullptr});
  }

 private:
  Zelmo::Core::ZEngine* _engine;
  SceneObject* _stand;
  SceneObject* _hud;
  Kuv::Cook::IceCream::KCICGameController* _gc;
};

}  // namespace

// A level number counts from 1; nullopt plays the level already selected. The engine is booted
// first because the waking components keep a reference to it, and the camera comes before
// LevelSetUp, which needs its fitter.
void BuildGame(engine::World& world, std::optional<int> levelNumber) {
  Zelmo::Core::ZEngine& engineObject = BootEngine(world);
  // Systems start when the scene has been built and wakes: the level is chosen on waking, before
  // the scene's controllers read it.
  SetLayers();
  Kuv::Cook::IceCream::KTCameraFitter* fitter = AddCamera(world);
  world.CreateObject("LevelSetUp")->AddComponent<LevelSetUp>(engineObject, *fitter, levelNumber);
  engine::Camera* camera = fitter->Object().GetComponent<engine::Camera>();
  AddBackdrop(world);

  SceneObject* controllerObj = world.CreateObject("GameController");
  auto* gc = controllerObj->AddComponent<Kuv::Cook::IceCream::KCICGameController>();
  gc->renderCamera = camera;
  gc->fxServed = "served";
  gc->sfxServed = "served";
  gc->sfxViolated = "violated";

  SceneObject* stand = world.CreateObject("Stand");
  // Each of these calls stores its parts in the controller's stations. The objects belong to the
  // world; the controller only points to them.
  gc->stations.iceCream = AddIceCream(*stand);
  AddDispensers(gc->stations, *stand);
  AddMilkshakeStation(gc->stations, *stand);
  AddCupcakeStation(gc->stations, *stand);
  AddTrash(gc->stations, *stand);

  // The children stand behind the counter, their chests over it, a little smaller than the
  // counter's own pictures so that two-item bubbles stay under the heads-up display.
  gc->parentCustomer = world.CreateObject("Customers");
  gc->parentCustomer->SetLocalPosition({0, kCounterTop + 0.85f, 0});
  gc->parentCustomer->SetLocalScale({0.85f, 0.85f, 1});
  gc->templateCustomer = GameCustomerTemplate();
  // Only the address is kept, so the configuration has to outlive the controller.
  gc->characterConfig = &GameCharacterConfig(world);
  gc->parentOrderAnim = world.CreateObject("OrderAnims");
  gc->templateOrderAnim = OrderAnimTemplate();

  SceneObject* canvas = AddCanvas(world, "Hud", 0);
  AddHud(*gc, *canvas);
  AddCandyJar(gc->stations, world, *canvas);
  RegisterEndingPanels(world);
  gc->screenEnd = AddEndScreen(world);
  gc->screenObjective = AddObjectiveBanner(world);
  gc->screenPause = AddPauseScreen(world);
  gc->txtLevel = AddLevelLabel(*canvas);
  AddPauseButton(*canvas, *gc);
  AddGameTutorial(world, *gc);

  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Zelmo::Core::SceneStarter>();
  // The sounds and the particle pool are listed ahead of the controller, which refers to their
  // entries by name.
  starter->m_sceneControllerObjs = {&AddSceneSfx(world)->Object(), AddParticlePool(world), controllerObj};
  // Added last, when the stand, the display, the jar and the lesson it may have to mirror have all
  // been built.
  world.CreateObject("Handedness")->AddComponent<MirrorWhenLeftHanded>(engineObject, *stand, *canvas, *gc);
}

// One picture for each kind of objective. A new ServeType needs an entry here, or the display has
// no icon for it.
std::vector<Kuv::Cook::ServeIcon> ServeIcons(engine::Resources& resources) {
  return {{Kuv::Cook::ServeType::Customers, resources.LoadSprite("sprites/ui/icon_customers")},
          {Kuv::Cook::ServeType::Likes, resources.LoadSprite("sprites/ui/icon_likes")},
          {Kuv::Cook::ServeType::Coins, resources.LoadSprite("sprites/ui/icon_coins")}};
}

// Two effects in one. Looping, it plays by itself and lets about three slow sparkles a second
// float without gravity, as over a finished ice cream. Otherwise it waits to be played, throws out
// the whole burst at once, 18 for a serve, and lets the fast sparkles fall. The values are
// captured by copy because the template is used after this function has returned.
Prefab SparkleTemplate(const char* name, int burst, bool loop) {
  return {name, [=](SceneObject& o) {
            auto* fx = o.AddComponent<engine::ParticleEffect>();
            fx->sprite = o.GetWorld().GetResources().LoadSprite("sprites/ui/sparkle");
            fx->playOnAwake = loop;
            fx->loop = loop;
            fx->burstCount = burst;
            fx->emissionRate = loop ? 3.0f : 0.0f;
            fx->duration = loop ? 1.0f : 0.05f;
            fx->lifetime = {0.5f, 0.9f};
            fx->startSpeed = loop ? engine::FloatRange{0.3f, 0.8f} : engine::FloatRange{2.0f, 4.0f};
            fx->gravity = {0, loop ? 0.0f : -5.0f};
            fx->startSize = {0.25f, 0.45f};
            fx->endSizeScale = 0.3f;
            fx->rotationSpeed = {-270, 270};
            fx->sortingLayer = "Flying";
            fx->sortingOrder = 50;
          }};
}

// The position is local, so it is scaled with the parent.
engine::SpriteRenderer* AddGameSprite(SceneObject& parent, std::string name, const std::string& path, Vec2 at,
                                      int order, const char* layer) {
  SceneObject* obj = parent.AddChild(std::move(name));
  obj->SetLocalPosition({at.x, at.y, 0});
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  // An empty path means that the picture is chosen later by the owning component, so nothing is
  // loaded and the renderer stays blank.
  if (!path.empty()) sr->sprite = parent.GetWorld().GetResources().LoadSprite(path);
  sr->sortingOrder = order;
  sr->sortingLayer = layer;
  return sr;
}

}  // namespace scenes
