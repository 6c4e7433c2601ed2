/*
 * Builds the two panels that close a level and the screen they belong to. RegisterEndingPanels
 * gives the world a builder under each panel's name; the builder hangs pictures, texts and buttons
 * below the object it is given and stores them in the fields of the panel's component, whose
 * methods the buttons call. AddEndScreen makes the dimmed screen and returns it switched off,
 * leaving it to the owner when to show it.
 */
#include "scenes/GameEnding.h"

#include "app/play/KCICEndingClear.h"
#include "app/play/KCICEndingFail.h"
#include "app/play/KCICEndingWidgets.h"
#include "app/play/KCICScreenEnd.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "level/KCICGameHud.h"
#include "scenes/GameKit.h"
#include "scenes/MoreGamesKit.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace Kuv::Cook::IceCream;

constexpr Color kGold = Color::Hex(0xE08A00);
// Three buttons 260 apart and 210 wide leave gaps of 50. The row's lower edge is at -265 - 105 =
// -370 and the panel, 780 high around -20, ends at -410, so 40 remain below.
constexpr Vec2 kButtonSize{210, 210};
// The row of the way on, well inside the panel's lower edge.
constexpr float kNavY = -265, kNavStep = 260;
constexpr Color kAdvertInk = Color::Hex(0x4A4A58);

// The panel picture goes in first, so what the builders add later draws over it. It takes no taps
// itself.
engine::RectTransform* AddPanelRoot(SceneObject& o) {
  auto* rect = o.AddComponent<engine::RectTransform>();
  Stretch(*rect);
  AddImage(o, "Panel", "sprites/ui/panel", kCentre, {0, -20}, {1040, 780})->raycastTarget = false;
  return rect;
}

// A round picture button that slides in with the panel; a tap runs the panel's action.
KCICEndingNavBtn* AddNavButton(SceneObject& parent, const char* name, const char* sprite, Vec2 at,
                               std::function<void()> onTap) {
  return AddButtonImage(parent, name, sprite, at, kButtonSize, std::move(onTap))
      ->Object()
      .AddComponent<KCICEndingNavBtn>();
}

// The double-coins offer wears an advert's marks: a flat card with a dashed border (no game button
// looks so), a television and the word for advert, smaller than the buttons of the way on.
KCICEndingNavBtn* AddAdvertOffer(SceneObject& parent, Vec2 at, std::function<void()> onTap) {
  engine::Image* card =
      AddButtonImage(parent, "DoubleCoins", "sprites/ui/advert_card", at, {220, 160}, std::move(onTap));
  AddIcon(card->Object(), "Television", "sprites/ui/icon_advert", {-50, 22}, {90, 90});
  AddIcon(card->Object(), "Coin", "sprites/ui/coin", {45, 22}, {70, 70});
  // The x2 has the coin's own place and size and is added after it, so it reads on top of the
  // coin.
  AddLabel(AddRect(card->Object(), "Times", kCentre, {45, 22}, {70, 70})->Object(), "Text", "x2", 40, kInk);
  AddLocaleText(card->Object(), "ad_label", {0, -48}, {200, 50}, 34, kAdvertInk);
  return card->Object().AddComponent<KCICEndingNavBtn>();
}

void BuildClear(SceneObject& o) {
  AddPanelRoot(o);
  auto* clear = o.AddComponent<KCICEndingClear>();
  auto& resources = o.GetWorld().GetResources();
  clear->imgClear = AddIcon(o, "Clear", "sprites/ui/clear", {0, 330}, {600, 240});
  // The panel's ribbon says what happened.
  engine::Text* title = AddLocaleText(o, "ending_clear", {0, 262}, {330, 70}, 50, Color::White());
  title->bestFit = true;  // the longer languages shrink to the ribbon
  title->minSize = 28;
  title->maxSize = 50;
  clear->templateFx = SparkleTemplate("ClearBurst", 30, false);

  engine::Image* serveBack = AddIcon(o, "Serve", "sprites/ui/bar_back", {-200, 130}, {380, 110});
  // The component sits on the bar's own object with its icon and label below, so the counter moves
  // as one piece. sprIcons holds the pictures for the kinds of objective.
  clear->hudServe = serveBack->Object().AddComponent<KCICEndingHudServe>();
  clear->hudServe->imgIcon = AddIcon(serveBack->Object(), "Icon", "", {-150, 0}, {110, 110});
  clear->hudServe->txt = AddText(serveBack->Object(), "Label", {40, 0}, {260, 90}, 54, kInk);
  clear->hudServe->sprIcons = ServeIcons(resources);

  engine::Image* total = AddIcon(o, "Total", "sprites/ui/coin", {130, 130}, {100, 100});
  clear->hudCurCoins = total->Object().AddComponent<Kuv::Cook::KCICGameHudEarnedCoins>();
  clear->hudCurCoins->txtCoins = AddLabel(AddRect(total->Object(), "Label", {1, 0.5f}, {100, 0}, {200, 90})->Object(),
                                          "Text", "0", 58, kInk, engine::TextAnchor::MiddleLeft);

  engine::RectTransform* reward = AddRect(o, "Reward", kCentre, {0, -20}, {360, 120});
  AddIcon(reward->Object(), "Plus", "sprites/ui/icon_plus", {-130, 0}, {80, 80})->color = kGold;
  AddIcon(reward->Object(), "Coin", "sprites/ui/coin", {130, 0}, {100, 100});
  clear->hudRewardCoins = reward->Object().AddComponent<KCICRewardCoins>();
  clear->hudRewardCoins->txt =
      AddLabel(AddRect(reward->Object(), "Label", kCentre, {0, 0}, {180, 110})->Object(), "Text", "0", 72, kGold);

  // Beside the pay: the advert's offer on the right, the maker's other apps on the left.
  clear->btnDoubleCoins = AddAdvertOffer(o, {360, -20}, [clear] { clear->WatchAdToDoubleCoins(); });
  clear->moreGames = AddMoreGames(o, kCentre, {-370, -20}, {-1100, -20}, 170);
  // The actions keep a bare pointer to the component. The buttons hang below the object that holds
  // it, so they go when it goes.
  clear->navBtns = {
      AddNavButton(o, "Menu", "sprites/ending/btn_menu", {-kNavStep, kNavY}, [clear] { clear->BackOut(); }),
      AddNavButton(o, "Retry", "sprites/ending/btn_retry", {0, kNavY}, [clear] { clear->Restart(); }),
      AddNavButton(o, "Next", "sprites/ending/btn_next", {kNavStep, kNavY}, [clear] { clear->NextLevel(); })};
}

void BuildFail(SceneObject& o) {
  AddPanelRoot(o);
  auto* fail = o.AddComponent<KCICEndingFail>();
  auto& resources = o.GetWorld().GetResources();
  AddIcon(o, "Melted", "sprites/ending/fail", {0, 300}, {400, 300});

  engine::Image* mascot = AddIcon(o, "Mascot", "sprites/ui/red_panda", {-300, -20}, {300, 300});
  fail->redPanda = mascot->Object().AddComponent<KCICEndingFailRedPanda>();
  fail->redPanda->imgTarget = mascot;

  engine::RectTransform* box = AddRect(o, "ReasonBox", kCentre, {130, -20}, {560, 240});
  fail->hudReason = box->Object().AddComponent<KCICEndingFailHudReason>();
  // The group sits on the box, so it acts on the reason's icon and text together, though those two
  // fields belong to the panel's component.
  fail->hudReason->cg = box->Object().AddComponent<engine::CanvasGroup>();
  fail->imgIcReason = AddIcon(box->Object(), "ReasonIcon", "", {-200, 0}, {140, 140});
  fail->txtReason = AddText(box->Object(), "Reason", {80, 0}, {380, 230}, 46, kInk);
  // The first two pictures are the ones the menu's level details show for the same rules, so the
  // player meets one sign in both places. A new ViolationType needs an entry here to have a
  // picture.
  fail->violationIcons = {{Kuv::Cook::ViolationType::Trashed, resources.LoadSprite("sprites/ui/icon_no_trash_on")},
                          {Kuv::Cook::ViolationType::Angry, resources.LoadSprite("sprites/ui/icon_no_angry_on")},
                          {Kuv::Cook::ViolationType::TimeOut, resources.LoadSprite("sprites/ui/icon_timer")}};
  // Half a step to either side, -130 and 130, centres two buttons with the same gap of 50 as the
  // clear panel's three.
  fail->navBtns = {
      AddNavButton(o, "Menu", "sprites/ending/btn_menu", {-kNavStep / 2, kNavY}, [fail] { fail->BackOut(); }),
      AddNavButton(o, "Retry", "sprites/ending/btn_retry", {kNavStep / 2, kNavY}, [fail] { fail->Restart(); })};
}

}  // namespace

void RegisterEndingPanels(engine::World& world) {
  // A panel is asked for by these names, so this has to run before the first request, and a
  // changed name has to change at the asker too.
  world.RegisterPrefab({"ending/EndingClear", BuildClear});
  world.RegisterPrefab({"ending/EndingFail", BuildFail});
}

KCICScreenEnd* AddEndScreen(engine::World& world) {
  // Order 20 puts the screen above the pause screen's 18 and the tutorial's 10.
  SceneObject* canvas = AddCanvas(world, "EndCanvas", 20);
  SceneObject* screen = canvas->AddChild("EndScreen");
  Stretch(*screen->AddComponent<engine::RectTransform>());
  auto* end = screen->AddComponent<KCICScreenEnd>();
  end->cg = screen->AddComponent<engine::CanvasGroup>();
  engine::Image* dim = AddImage(*screen, "Dim", "", kCentre, {0, 0}, {0, 0});
  Stretch(*dim->Object().GetComponent<engine::RectTransform>());
  // The stand refuses play once the level is over; its taps still answer with their sound.
  dim->raycastTarget = false;
  // An alpha of 0.55 lets a little under half of the level show through. The pause screen uses the
  // same colour, so change both together.
  dim->color = Color{0.16f, 0.12f, 0.19f, 0.55f};
  // Switched off last, once the fields are set. The canvas stays on; the returned pointer is what
  // the owner needs to show the screen.
  screen->SetActive(false);
  return end;
}

}  // namespace scenes
