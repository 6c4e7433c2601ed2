/*
 * Builds the main menu: a fitted camera with a backdrop, the title and play button in the world,
 * and one canvas for the rest. The Add functions each make a piece and return its component, which
 * BuildMenu stores in the menu's controller; button actions call back into those components. Rows
 * and pages are filled from templates at run time, and small layout components put their children
 * in place each frame. On the canvas, the order of creation is the order of drawing, so the
 * sequence in BuildMenu decides what covers what.
 */
#include "scenes/Menu.h"

#include <algorithm>

#include "app/menu/KCICMenuTitle.h"
#include "app/menu/KTWMenuBtnPlay.h"
#include "app/menu/KTWMenuController.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "app/menu/KTWMenuPopInfoUpgrades.h"
#include "app/settings/KCICComfortPanel.h"
#include "app/settings/KCICSettings.h"
#include "app/store/KCICStore.h"
#include "app/widgets/KTWHudCollectibleBase.h"
#include "cook/KuvCookNotif.h"
#include "core/SceneStarter.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Resources.h"
#include "scenes/ComfortKit.h"
#include "scenes/GameKit.h"
#include "scenes/MoreGamesKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SwitchKit.h"
#include "scenes/SystemTemplates.h"
#include "settings/KuvSettings.h"
#include "settings/KuvSettingsView.h"
#include "ui/KTCameraFitter.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Vec2;
using namespace Kuv::Cook::IceCream;

// The dots are placed by (i - 2), which centres exactly five of them; a different count needs
// those offsets changed too.
constexpr int kMaxSteps = 5;  // dots of the row items and the details panels
// In a tab 1600 wide, the 640 wide details span 130 to 770. The list on the left, 900 wide around
// -340, ends at 110, which leaves 20 between them.
constexpr Vec2 kDetailsAt{450, 0};
constexpr float kRoundButton = 180, kRoundIcon = 120;  // the settings' and the parents' corner's

// --- scene controllers -----------------------------------------------------------------------

// The notification box at the top, with the yes/no answers of the reset question.
Kuv::Cook::KuvCookNotif* AddNotif(SceneObject& canvas) {
  SceneObject* obj = canvas.AddChild("Notif");
  auto* notif = obj->AddComponent<Kuv::Cook::KuvCookNotif>();
  Image* box = AddImage(*obj, "Box", "sprites/ui/notif", {0.5f, 1}, {0, -190}, {1000, 300});
  notif->box = box->Object().GetComponent<engine::RectTransform>();
  notif->cg = box->Object().AddComponent<engine::CanvasGroup>();
  AddIcon(box->Object(), "Face", "sprites/ui/icon_angry", {-390, 40}, {130, 130});
  notif->txt = AddText(box->Object(), "Text", {70, 50}, {760, 150}, 48);
  // Both answers are built with an empty action. The notif receives their Button components below,
  // so what an answer does is left to it.
  Image* yes = AddButtonImage(box->Object(), "Yes", "sprites/ui/button_round_green", {-150, -80}, {150, 150}, [] {});
  AddIcon(yes->Object(), "Icon", "sprites/ui/icon_check", {0, 0}, {90, 90});
  Image* no = AddButtonImage(box->Object(), "No", "sprites/ui/button_round_pink", {150, -80}, {150, 150}, [] {});
  AddIcon(no->Object(), "Icon", "sprites/ui/icon_close", {0, 0}, {90, 90});
  notif->btnYes = yes->Object().GetComponent<engine::Button>();
  notif->btnNo = no->Object().GetComponent<engine::Button>();
  notif->sfxShow = "pop";
  return notif;
}

// --- the level tab ---------------------------------------------------------------------------

engine::Prefab LevelItemTemplate() {
  // The function runs once for each copy and captures nothing; it takes the sprites from the world
  // of the object it is building on.
  return {"LevelItem", [](SceneObject& o) {
            auto* rect = o.AddComponent<engine::RectTransform>();
            rect->sizeDelta = {170, 170};
            o.AddComponent<Image>()->sprite = o.GetWorld().GetResources().LoadSprite("sprites/ui/level_item");
            auto* item = o.AddComponent<KTWMenuPopInfoLevelItem>();
            item->txtNum = AddText(o, "Num", {0, 16}, {150, 110}, 72, Color::White());
            item->imgSelected = AddIcon(o, "Selected", "sprites/ui/frame_selected", {0, 0}, {200, 200});
            item->imgLock = AddIcon(o, "Lock", "sprites/ui/icon_lock", {48, -48}, {96, 96});
            // The offset i - 1 centres a row of three, at -46, 0 and 46.
            for (int i = 0; i < Kuv::Cook::KCIceCreamProgressLevelModel::kMaxStars; ++i)
              item->imgStars.push_back(AddIcon(o, "Star" + std::to_string(i + 1), "sprites/ui/star",
                                               {static_cast<float>(i - 1) * 46.0f, -54}, {48, 48}));
            // The next level to play: a green play badge on its corner that bobs.
            item->imgNext = AddIcon(o, "Next", "sprites/ui/button_round_green", {64, 64}, {72, 72});
            // The arrow is a child of the badge, so it moves and hides with it.
            AddIcon(item->imgNext->Object(), "Play", "sprites/ui/icon_play", {3, 0}, {40, 40});
          }};
}

// Places the page's items on a grid of five by two, filling rows from the top left.
class LevelGridLayout : public engine::Component {
 public:
  // Five columns at a step of 180 fill the page's width of 900, and items 170 wide keep a gap of
  // 10. AddLevelsTab's ten levels a page rely on this count to make two rows.
  static constexpr int kColumns = 5;
  static constexpr float kStep = 180;
  // Runs each frame, so items added or removed at run time find their place without telling the
  // layout. A child without a RectTransform is passed over but still uses up its cell.
  void LateUpdate(float) override {
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
      auto* rect = Object().Child(i)->GetComponent<engine::RectTransform>();
      // Item 7 gets column 2 and row 1, so it lands at ((2 - 2) * 180, -180) = (0, -180); item 0
      // lands at (-360, 0). Rows grow downwards from the first one.
      const float col = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
      if (rect) rect->SetAnchoredPosition({(col - (kColumns - 1) / 2.0f) * kStep, -row * kStep});
    }
  }
};

// The second parameter is a scene object, not a world; it serves only as the way to the scene's
// resources.
KTWMenuPopInfoLevelDetails* AddLevelDetails(SceneObject& content, SceneObject& world) {
  Image* back = AddImage(content, "Details", "sprites/ui/panel", kCentre, kDetailsAt, {640, 660});
  auto* details = back->Object().AddComponent<KTWMenuPopInfoLevelDetails>();
  SceneObject& d = back->Object();
  AddIcon(d, "Star", "sprites/ui/star", {0, 250}, {170, 170});
  details->txtLevel = AddText(d, "Level", {0, 245}, {150, 100}, 64, Color::White());
  details->imgIcServe = AddIcon(d, "Serve", "", {-220, 100}, {120, 120});
  details->txtObjTitle = AddText(d, "Objective", {60, 100}, {440, 120}, 44);
  details->txtObjTitle->bestFit = true;  // the longer languages shrink to fit
  details->txtObjTitle->minSize = 28;
  details->txtObjTitle->maxSize = 44;
  details->txtObjSubTitle = AddText(d, "TimeLimit", {60, 10}, {440, 70}, 36);
  details->imgTrashOn = AddIcon(d, "NoTrash", "sprites/ui/icon_no_trash_on", {-110, -90}, {120, 120});
  details->imgAngryOn = AddIcon(d, "NoAngry", "sprites/ui/icon_no_angry_on", {110, -90}, {120, 120});
  engine::Resources& resources = world.GetWorld().GetResources();
  details->serveIcons = ServeIcons(resources);
  // The action holds the details by pointer, and the button hangs below the object that carries
  // them, so the two go together.
  Image* play =
      AddButtonImage(d, "Play", "sprites/ui/button_green", {0, -250}, {420, 150}, [details] { details->Play(); });
  AddIcon(play->Object(), "Icon", "sprites/ui/icon_play", {0, 0}, {110, 110});
  details->btnPlay = play->Object().GetComponent<engine::RectTransform>();
  return details;
}

KCICMenuLevelPaging* AddPaging(SceneObject& content) {
  engine::RectTransform* rect = AddRect(content, "Paging", kCentre, {-340, -300}, {620, kTapSize});
  // The component comes before the arrows because their actions capture it.
  auto* paging = rect->Object().AddComponent<KCICMenuLevelPaging>();
  // Left shows the earlier page, right the later one.
  paging->btnLeft = AddButtonImage(rect->Object(), "Left", "sprites/ui/icon_arrow_left", {-230, 0},
                                   {kTapSize, kTapSize}, [paging] { paging->Prev(); });
  paging->btnRight = AddButtonImage(rect->Object(), "Right", "sprites/ui/icon_arrow_right", {230, 0},
                                    {kTapSize, kTapSize}, [paging] { paging->Next(); });
  paging->txtPaging = AddText(rect->Object(), "Caption", {0, 0}, {280, 120}, 56);
  // A cross over an arrow that leads nowhere.
  paging->markLeft = AddIcon(paging->btnLeft->Object(), "Idle", "sprites/ui/icon_close", {40, -40}, {70, 70});
  // Each cross is a child of its arrow, offset to the lower right corner, so it follows the arrow
  // when that moves or hides.
  paging->markRight = AddIcon(paging->btnRight->Object(), "Idle", "sprites/ui/icon_close", {40, -40}, {70, 70});
  paging->markLeft->color = paging->markRight->color = kInk;
  return paging;
}

KTWMenuPopInfoLevels* AddLevelsTab(SceneObject& panel) {
  engine::RectTransform* rect = AddRect(panel, "Levels", kCentre, {0, -40}, {1600, 800});
  auto* levels = rect->Object().AddComponent<KTWMenuPopInfoLevels>();
  // The same word is given to AddTab and to defaultSelectedTab in AddPopInfo; it has to stay the
  // same in all three, since it is what ties a tab to its contents.
  levels->id = "levels";
  // Ten is two rows of LevelGridLayout's five. An eleventh item would start a third row at -360,
  // past what a page 400 high has room for.
  levels->maxLevelPerPage = 10;
  levels->templateItem = LevelItemTemplate();
  // A page has the same 900 by 400 as the Pages area below, so one page fills it exactly. Change
  // the two sizes together.
  levels->templatePage = {"Grid", [](SceneObject& o) {
                            o.AddComponent<engine::RectTransform>()->sizeDelta = {900, 400};
                            o.AddComponent<Kuv::KuvHudScrollGroup>();
                            o.AddComponent<LevelGridLayout>();
                          }};
  engine::RectTransform* pages = AddRect(rect->Object(), "Pages", kCentre, {-340, 170}, {900, 400});
  levels->pages = pages->Object().AddComponent<Kuv::KuvHudScrollSnap>();
  levels->paging = AddPaging(rect->Object());
  levels->details = AddLevelDetails(rect->Object(), rect->Object());
  return levels;
}

// --- the upgrade tabs ------------------------------------------------------------------------

// A cell of an upgrade row: picture, title and the lit dots of its step.
engine::Prefab UpgradeItemTemplate(Vec2 cell, float iconY) {
  // The cell and the icon's height are captured by value, because the function runs for copies
  // made long after this call has returned.
  return {"UpgradeItem", [cell, iconY](SceneObject& o) {
            o.AddComponent<engine::RectTransform>()->sizeDelta = cell;
            o.AddComponent<Image>()->sprite = o.GetWorld().GetResources().LoadSprite("sprites/ui/level_item");
            auto* item = o.AddComponent<KTWMenuPopInfoItem>();
            // The frame stands out by 12 on each side of the cell.
            item->imgSelected = AddIcon(o, "Selected", "sprites/ui/frame_selected", {0, 0}, cell + Vec2{24, 24});
            item->imgIcon = AddIcon(o, "Icon", "", {0, iconY}, {100, 100});
            item->imgIcon->Object().SetLocalScale({0.8f, 0.8f, 1});
            // Title and dots are measured up from the cell's lower edge, so they keep their
            // distance in both sizes: the title sits at -190 in a cell 520 high and at -70 in one
            // 280 high.
            item->txtTitle = AddText(o, "Title", {0, -cell.y / 2 + 70}, {cell.x, 50}, 30);
            // The dots sit from -76 to 76 and are 34 wide, so the row takes 186 and still fits the
            // narrowest cell used here, 200.
            for (int i = 0; i < kMaxSteps; ++i)
              item->progressDots.push_back(AddIcon(o, "Dot" + std::to_string(i + 1), "sprites/ui/dot_on",
                                                   {(i - 2) * 38.0f, -cell.y / 2 + 28}, {34, 34}));
          }};
}

// Lays the row out in columns and rows of one cell each.
class UpgradeRowLayout : public engine::Component {
 public:
  // Both values are replaced by AddUpgradeTab. The column count is a divisor below and must be
  // above zero.
  int columns = 2;
  Vec2 step{400, 400};
  void LateUpdate(float) override {
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
      auto* rect = Object().Child(i)->GetComponent<engine::RectTransform>();
      // With four columns and a step of 220 by 300, child 5 gets column 1 and row 1 and lands at
      // ((1 - 1.5) * 220, -300) = (-110, -300). The 2.0f matters: whole-number division would
      // shift an even number of columns off centre.
      const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
      if (rect) rect->SetAnchoredPosition({(col - (columns - 1) / 2.0f) * step.x, -row * step.y});
    }
  }
};

KTWMenuHudProgress* AddHudProgress(SceneObject& parent, const char* name, const char* icon, Vec2 at) {
  engine::RectTransform* rect = AddRect(parent, name, kCentre, at, {300, 130});
  auto* hud = rect->Object().AddComponent<KTWMenuHudProgress>();
  SceneObject& o = rect->Object();
  AddIcon(o, "Icon", icon, {-200, -25}, {90, 90});
  AddIcon(o, "Back", "sprites/ui/bar_back", {0, -25}, {300, 50});
  // The fill has the place and size of the bar's back and is added after it, so the unfilled part
  // shows the back through.
  hud->imgFill = AddIcon(o, "Fill", "sprites/ui/bar_fill", {0, -25}, {300, 50});
  hud->imgFill->type = engine::ImageType::Filled;
  hud->imgFill->fillMethod = engine::FillMethod::Horizontal;
  hud->txtFrom = AddText(o, "From", {-110, 40}, {180, 60}, 42);
  hud->imgArrowNext = AddIcon(o, "Arrow", "sprites/ui/icon_arrow_next", {0, 40}, {60, 60});
  hud->txtTo = AddText(o, "To", {110, 40}, {180, 60}, 42, Color::Hex(0x2E9E4F));
  // The Max text shares its place with the From, arrow and To line, so one or the other is meant
  // to be visible, not both.
  hud->txtMax = AddText(o, "Max", {0, 40}, {300, 60}, 42);
  return hud;
}

// The parts both details panels share: title, picture, step dots, and the upgrade button with
// its cost, or the "maxed out" label in its place.
template <class Details>
Details* AddUpgradeDetails(SceneObject& content) {
  // The type given must have an Upgrade() method and the fields filled in below. The progress bars
  // differ between the two panels, so the callers add them afterwards.
  Image* back = AddImage(content, "Details", "sprites/ui/panel", kCentre, kDetailsAt, {640, 660});
  SceneObject& d = back->Object();
  auto* details = d.AddComponent<Details>();
  details->txtTitle = AddText(d, "Title", {0, 300}, {600, 70}, 46);
  details->imgIcon = AddIcon(d, "Icon", "", {-150, 120}, {200, 200});
  details->imgIcon->Object().SetLocalScale({0.7f, 0.7f, 1});  // the picture at its size, smaller
  details->dots = AddRect(d, "Dots", kCentre, {0, -110}, {300, 50})->Object().AddComponent<KCICHudUpgradeDots>();
  for (int i = 0; i < kMaxSteps; ++i) {
    // The places run from -112 to 112, with gaps of 10 between dots 46 wide; the row of 270 fits
    // its 300 wide parent.
    const Vec2 at{(i - 2) * 56.0f, 0};
    AddIcon(details->dots->Object(), "Slot" + std::to_string(i + 1), "sprites/ui/dot_off", at, {46, 46});
    // The lit dot lies exactly over its empty slot and only the lit one is remembered. Hiding it
    // uncovers the slot, which needs no handling of its own.
    details->dots->dots.push_back(
        AddIcon(details->dots->Object(), "Dot" + std::to_string(i + 1), "sprites/ui/dot_on", at, {46, 46}));
  }
  Image* upgrade =
      AddButtonImage(d, "Upgrade", "sprites/ui/button_green", {0, -250}, {440, 150}, [details] { details->Upgrade(); });
  // The button and, below, the cost group are kept as whole objects, so switching one off takes
  // its children along. The maxed-out text lies at the button's own height.
  details->btnUpgrade = &upgrade->Object();
  engine::RectTransform* coins = AddRect(upgrade->Object(), "Cost", kCentre, {0, 0}, {400, 130});
  details->coinsGroup = &coins->Object();
  AddIcon(coins->Object(), "Coin", "sprites/ui/coin", {-110, 0}, {90, 90});
  details->txtCoins = AddText(coins->Object(), "Value", {50, 0}, {220, 110}, 60, Color::White());
  engine::RectTransform* burst = AddRect(d, "Burst", kCentre, {-150, 120}, {10, 10});
  details->burst = burst->Object().AddComponent<KTWMenuStarBurst>();
  // Ten stars, plain ones at even and sparkles at odd places, start on top of each other in the
  // middle; the burst component has to spread them.
  for (int i = 0; i < 10; ++i)
    details->burst->stars.push_back(AddIcon(burst->Object(), "Star" + std::to_string(i + 1),
                                            i % 2 ? "sprites/ui/sparkle" : "sprites/ui/star", {0, 0}, {70, 70}));
  details->txtMaxedOut = AddLocaleText(d, "menu_maxed_out", {0, -250}, {560, 140}, 48, Color::Hex(0x2E9E4F));
  return details;
}

// The common frame of both upgrade tabs: the template for a cell, the row that receives the
// copies, and the layout that places them. The details panel is left to the caller, because its
// type differs.
template <class Tab>
Tab* AddUpgradeTab(SceneObject& panel, const char* id, Vec2 cell, float iconY, int columns) {
  engine::RectTransform* rect = AddRect(panel, id, kCentre, {0, -40}, {1600, 800});
  auto* tab = rect->Object().AddComponent<Tab>();
  tab->id = id;
  tab->templateItem = UpgradeItemTemplate(cell, iconY);
  // A float on purpose: (rows - 1) / 2 must give 0.5, where whole numbers would give 0. For cells
  // 280 high the first row then sits at 0.5 * 300 = 150 and the second at -150, even around the
  // middle.
  const float rows = 2;
  engine::RectTransform* row =
      AddRect(rect->Object(), "Row", kCentre, {-340, (rows - 1) / 2 * (cell.y + 20)}, {900, 600});
  auto* layout = row->Object().AddComponent<UpgradeRowLayout>();
  layout->columns = columns;
  layout->step = cell + Vec2{20, 20};
  // The copies must become children of this very object, since the layout on it places only its
  // own children.
  tab->parentItem = &row->Object();
  return tab;
}

KTWMenuPopInfoKitchenware* AddKitchenTab(SceneObject& panel) {
  auto* tab = AddUpgradeTab<KTWMenuPopInfoKitchenware>(panel, "kitchen", {380, 520}, 40, 2);
  // Two rows of cells 520 high would not fit the tab's 800, so the kitchen has a single row. It is
  // moved from the height of 270 that AddUpgradeTab worked out back to the middle.
  tab->parentItem->SetLocalPosition({-340, 0, 0});
  tab->details = AddUpgradeDetails<KCICMenuKitchenwareDetails>(tab->Object());
  tab->details->hudCookTime = AddHudProgress(tab->details->Object(), "CookTime", "sprites/ui/icon_timer", {175, 160});
  tab->details->hudSlot = AddHudProgress(tab->details->Object(), "Slots", "sprites/ui/icon_plus", {175, 20});
  // Moved left from -150 to make room for the bars: their icons begin at 175 - 245 = -70, and the
  // picture, 140 wide at its scale of 0.7, now ends at -120 instead of -80.
  tab->details->imgIcon->Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-190, 110});
  return tab;
}

KTWMenuPopInfoIngreds* AddIngredientsTab(SceneObject& panel) {
  // Four cells of 200 with gaps of 20 take 860 of the row's 900, and two rows of 280 take 580 of
  // its 600.
  auto* tab = AddUpgradeTab<KTWMenuPopInfoIngreds>(panel, "ingredients", {200, 280}, 30, 4);
  tab->details = AddUpgradeDetails<KTWMenuIngredDetails>(tab->Object());
  tab->details->hudPrice = AddHudProgress(tab->details->Object(), "Price", "sprites/ui/coin", {175, 110});
  tab->details->imgIcon->Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-200, 110});
  return tab;
}

// --- the pop-up ------------------------------------------------------------------------------

KTWMenuPopInfoTabItem* AddTab(SceneObject& panel, const char* id, const char* icon, float x) {
  // A plain picture instead of a button, so the tap is left to the tab component. The selected
  // look is added before the icon and therefore never hides it.
  Image* back = AddImage(panel, std::string("Tab_") + id, "sprites/ui/tab", kCentre, {x, 370}, {300, kTapSize});
  auto* tab = back->Object().AddComponent<KTWMenuPopInfoTabItem>();
  tab->id = id;
  tab->imgSelected = AddIcon(back->Object(), "Selected", "sprites/ui/tab_selected", {0, 0}, {300, kTapSize});
  AddIcon(back->Object(), "Icon", icon, {0, 0}, {110, 110});
  return tab;
}

KTWMenuPopInfo* AddPopInfo(SceneObject& canvas) {
  Image* panel = AddImage(canvas, "PopInfo", "sprites/ui/panel_wide", kCentre, {0, -60}, {1640, 860});
  auto* pop = panel->Object().AddComponent<KTWMenuPopInfo>();
  SceneObject& p = panel->Object();
  // What it covers takes no taps where it peeks out (the store button beside it): the counter and
  // the settings button, drawn above the pop-up, stay at hand.
  AddImage(p, "Cover", "", kCentre, {0, 0}, {4000, 3000})->color = Color::White().WithAlpha(0);
  // The tabs are 300 wide at steps of 320, which leaves 20 between them and room for the close
  // cross at 690.
  pop->tabItems = {AddTab(p, "levels", "sprites/menu/tab_levels", -250),
                   AddTab(p, "kitchen", "sprites/menu/tab_kitchen", 70),
                   AddTab(p, "ingredients", "sprites/menu/tab_ingredients", 390)};
  // All three contents are built at once and lie in the same place, so the pop-up has to show one
  // at a time. Their order follows the tabs.
  pop->contents = {AddLevelsTab(p), AddKitchenTab(p), AddIngredientsTab(p)};
  pop->defaultSelectedTab = "levels";
  AddButtonImage(p, "Close", "sprites/ui/icon_close", {690, 350}, {kTapSize, kTapSize}, [pop] { pop->Hide(); });
  return pop;
}

// --- the settings pop-up -----------------------------------------------------------------------

// A pop-up over the whole screen: a dimming backdrop, a panel and its close cross.
KCICSettings* AddPopUp(SceneObject& canvas, const char* name, Vec2 size) {
  // Both the settings and the parents' corner are made here and share one component type. Each
  // caller fills only the fields it has controls for, so the rest stay as the type sets them.
  engine::RectTransform* root = AddRect(canvas, name, kCentre, {0, 0}, {0, 0});
  Stretch(*root);
  auto* popUp = root->Object().AddComponent<KCICSettings>();
  // The dim comes before the panel, so it lies behind it, and as a tap target it keeps taps from
  // reaching the menu underneath.
  Image* dim = AddImage(root->Object(), "Dim", "", kCentre, {0, 0}, {0, 0});
  Stretch(*dim->Object().GetComponent<engine::RectTransform>());
  dim->color = Color::Hex(0x00000080, true);
  popUp->bg = dim;
  Image* panel = AddImage(root->Object(), "Panel", "sprites/ui/panel_wide", kCentre, {0, 0}, size);
  popUp->panel = panel->Object().GetComponent<engine::RectTransform>();
  // The cross is placed from the panel's size, so it stays in the upper right corner: at (500,
  // 325) for 1100 by 760 and at (730, 425) for 1560 by 960.
  AddButtonImage(panel->Object(), "Close", "sprites/ui/icon_close", {size.x / 2 - 50, size.y / 2 - 55}, {160, 160},
                 [popUp] { popUp->Hide(); });
  return popUp;
}

// The child's settings: music, sound, the language, and the way to the parents' corner.
KCICSettings* AddSettings(SceneObject& canvas, KTWMenuController& menu) {
  KCICSettings* settings = AddPopUp(canvas, "Settings", {1100, 760});
  SceneObject& p = settings->panel->Object();
  settings->btnBgm = AddSwitch(p, "Music", "sprites/ui/icon_music", 170, kInk);
  settings->btnSfx = AddSwitch(p, "Sound", "sprites/ui/icon_sound", 0, kInk);
  AddRoundButton(p, "Language", "sprites/ui/button_round_blue", "sprites/menu/icon_language", kCentre, {-170, -220},
                 kRoundButton, kRoundIcon, [settings] { settings->ShowLanguages(); });
  // Goes through the controller instead of to the pop-up itself, since the parents' corner is
  // built only after this one.
  AddRoundButton(p, "GrownUps", "sprites/ui/button_round_grey", "sprites/ui/icon_lock", kCentre, {170, -220},
                 kRoundButton, kRoundIcon, [&menu] { menu.OpenParentsCorner(); });
  return settings;
}

// The parents' corner, past the gate: the comfort settings, the reset, restoring purchases, the
// privacy policy and the play-time reminder, each with its name for the grown-up.
KCICSettings* AddParentsCorner(SceneObject& canvas, Zelmo::Core::ZEngine& engine) {
  KCICSettings* corner = AddPopUp(canvas, "ParentsCorner", {1560, 960});
  SceneObject& p = corner->panel->Object();
  AddLocaleText(p, "parents_title", {0, 400}, {900, 80}, 50);
  corner->comfort = AddComfortControls(p, corner->btnBgm, corner->btnSfx);
  struct Entry {
    const char* name;
    const char* back;
    const char* icon;
    const char* caption;
    float x;
    std::function<void()> onClick;
  };
  // Read only after AddComfortControls has returned the panel, so the Reminder's action captures a
  // pointer that is already set.
  KCICComfortPanel* comfort = corner->comfort;
  // One row of buttons, each with its caption straight below. A new entry needs its place in x
  // chosen by hand, with the Reminder's minutes text reaching from 460 to 680.
  const Entry entries[] = {
      {"Reset", "button_round_pink", "icon_restart", "settings_reset", -540, [corner] { corner->ResetGame(); }},
      {"Restore", "button_round_purple", "icon_store", "settings_restore", -220,
       [&engine] {
         // The store is looked up at the tap, and the result is tested, so without one the tap
         // does nothing.
         if (auto* store = engine.GetSystem<KCICStore>(false)) store->RestorePurchase();
       }},
      {"Privacy", "button_round_blue", "icon_privacy", "settings_privacy", 80,
       [&engine] {
         // Both the system and its view may be absent; either way the tap is ignored.
         if (auto* settings = engine.GetSystem<Kuv::KuvSettings>(false); settings && settings->view)
           settings->view->PrivacyPolicy();
       }},
      {"Reminder", "button_round_green", "icon_clock", "parents_reminder", 370, [comfort] { comfort->NextReminder(); }},
  };
  for (const Entry& e : entries) {
    Image* button = AddRoundButton(p, e.name, std::string("sprites/ui/") + e.back, std::string("sprites/ui/") + e.icon,
                                   kCentre, {e.x, -280}, kRoundButton, kRoundIcon, e.onClick);
    engine::Text* caption = AddLocaleText(p, e.caption, {e.x, -410}, {310, 60}, 30);
    caption->bestFit = true;
    caption->minSize = 20;
    caption->maxSize = 30;
    // Turned into a string because comparing two char pointers would compare addresses, not
    // letters. The name in the table above has to match.
    if (std::string(e.name) == "Reminder") {
      comfort->txtReminder = AddText(button->Object(), "Minutes", {200, 0}, {220, 80}, 40);
      comfort->txtReminder->bestFit = true;  // "Désactivé" and "Desligado" shrink to one line
      comfort->txtReminder->minSize = 24;
      comfort->txtReminder->maxSize = 40;
    }
  }
  return corner;
}

// --- the top bar and the promotion -----------------------------------------------------------

Kuv::KCICHudCoins* AddCoins(SceneObject& canvas) {
  Image* back = AddImage(canvas, "Coins", "sprites/ui/tab", {0, 1}, {230, -100}, {360, kTapSize});
  AddIcon(back->Object(), "Icon", "sprites/ui/coin", {-115, 0}, {115, 115});
  engine::RectTransform* value = AddRect(back->Object(), "Value", kCentre, {50, 0}, {210, 120});
  AddLabel(value->Object(), "Text", "0", 64, kInk);
  auto* coins = back->Object().AddComponent<Kuv::KCICHudCoins>();
  // Finds the label by the name AddLabel was given two lines up; renaming it there would leave
  // nothing to add the component to.
  coins->txt = value->Object().Find("Text")->AddComponent<Kuv::KuvResponsiveText>();
  coins->sfxAdded = "coins";
  return coins;
}

// Keeps the menu's picture covering the whole view, whatever the screen's shape.
class CoverTheView : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  engine::SpriteRenderer* picture = nullptr;
  void LateUpdate(float) override {
    // The sprite is tested too, as its bounds are needed as divisors below.
    if (!camera || !picture || !picture->sprite) return;
    // Local bounds leave out the object's scale, so setting the scale each frame does not build on
    // the frame before.
    const engine::Rect bounds = picture->LocalBounds();
    const float height = 2 * camera->orthographicSize, width = height * camera->Aspect();
    // The larger ratio covers the view and lets the picture run over on the other axis; the
    // smaller would leave bare strips. A picture of 19.2 by 10.8 in a view of 19.2 by 14.4 gets
    // max(1, 1.33) = 1.33.
    const float scale = std::max(width / bounds.w, height / bounds.h);
    picture->Object().SetLocalScale({scale, scale, 1});
  }
};

// The title's words ride on its plaque: a label on the canvas kept over the plaque's place on the
// screen while it drops in.
class TitleCaption : public engine::Component {
 public:
  SceneObject* plaque = nullptr;
  engine::Camera* camera = nullptr;
  // In LateUpdate, so the plaque's movement from this frame's Update is already in its position
  // and the words do not trail behind.
  void LateUpdate(float) override {
    auto* canvas = engine::Canvas::RootOf(Object());
    if (!plaque || !camera || !canvas) return;
    const Vec2 screen = camera->WorldToScreenPoint(plaque->Position()).XY();
    const Vec2 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0}).XY();
    // The offset from the screen's centre is in pixels, and dividing by the canvas scale turns it
    // into canvas units: 150 pixels at a scale of 1.5 become 100. This holds only for a caption
    // anchored at the centre.
    Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition((screen - centre) *
                                                                        (1 / canvas->ScaleFactor()));
  }
};

void AddTitleCaption(SceneObject& canvas, SceneObject& plaque, engine::Camera& camera) {
  engine::Text* label = AddLocaleText(canvas, "menu_title", {0, 0}, {720, 260}, 96, Color::Hex(0xE0457B));
  label->bestFit = true;
  label->minSize = 40;
  label->maxSize = 110;
  // The follower goes on the label's parent, the rect that AddLocaleText places, so the label
  // keeps its own layout inside it.
  auto* caption = label->Object().Parent()->AddComponent<TitleCaption>();
  caption->plaque = &plaque;
  caption->camera = &camera;
  // First among the canvas's children, so the words lie under the pop-ups and the other controls.
  label->Object().Parent()->SetAsFirstSibling();
}

// The title and the play button stand in the world, over the menu's picture.
void AddTitleAndPlay(engine::World& world, KTWMenuController& menu) {
  SceneObject* titleObj = world.CreateObject("Title");
  titleObj->SetLocalPosition({0, 2.3f, 0});
  auto* titleSprite = titleObj->AddComponent<engine::SpriteRenderer>();
  titleSprite->sprite = world.GetResources().LoadSprite("sprites/ui/title");
  titleSprite->sortingOrder = 10;
  // BuildMenu reads this field for the caption, so this function has to run before
  // AddTitleCaption.
  menu.title = titleObj->AddComponent<KCICMenuTitle>();
  menu.title->srBounds = titleSprite;

  SceneObject* playObj = world.CreateObject("BtnPlay");
  playObj->SetLocalPosition({0, -2.4f, 0});
  auto* playSprite = playObj->AddComponent<engine::SpriteRenderer>();
  playSprite->sprite = world.GetResources().LoadSprite("sprites/menu/btn_play");
  playSprite->sortingOrder = 11;
  menu.btnPlay = playObj->AddComponent<KTWMenuBtnPlay>();
  menu.btnPlay->srBtn = playSprite;
}

}  // namespace

// Puts the whole scene together. The camera comes first because the backdrop, the controller and
// the caption all take it, and the controller comes before the buttons whose actions capture it.
void BuildMenu(engine::World& world) {
  Zelmo::Core::ZEngine& engineObject = BootEngine(world);
  // The title and the play button keep the 16:9 width on every screen, so on a tablet they leave
  // the top bar its room.
  SceneObject* cameraObj = world.CreateObject("Main Camera");
  auto* camera = cameraObj->AddComponent<engine::Camera>();
  // Half the view's height: 10.8 units, which with the width of 19.2 makes 16:9. A 4:3 screen that
  // keeps this width needs a half height of 7.2, and the backdrop follows whatever the view
  // becomes.
  camera->orthographicSize = 5.4f;
  camera->backgroundColor = Color::Hex(0xFDE7C8);
  auto* fitter = cameraObj->AddComponent<Kuv::Cook::IceCream::KTCameraFitter>();
  fitter->refWidth = 19.2f;
  fitter->minOrthoSize = 5.4f;
  SceneObject* backdrop = world.CreateObject("Backdrop");
  engine::SpriteRenderer* picture = AddSprite(*backdrop, "Background", "sprites/bg/menu", {0, 0}, -10);
  picture->sortingLayer = "Background";
  auto* cover = backdrop->AddComponent<CoverTheView>();
  cover->camera = camera;
  cover->picture = picture;

  SceneObject* menuObj = world.CreateObject("MenuController");
  auto* menu = menuObj->AddComponent<KTWMenuController>();
  menu->renderCamera = camera;
  AddTitleAndPlay(world, *menu);

  SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  menu->localeRoots = {canvas};
  AddTitleCaption(*canvas, menu->title->Object(), *camera);
  // The more-games icon and the store button (below the coin counter, clear of the title) lie
  // under the pop-up, which covers them; the coin counter above it opens the store too.
  menu->moreGames = AddMoreGames(*canvas, {1, 0}, {-200, 200}, {400, 200}, 260);
  AddRoundButton(*canvas, "Store", "sprites/ui/button_round_yellow", "sprites/ui/icon_store", {0, 1}, {230, -280}, 170,
                 110, [menu] { menu->TapStore(); });
  // From here on each piece draws over the earlier ones: first the pop-up, then the coin counter,
  // which therefore stays visible and within reach while the pop-up is open.
  menu->popInfo = AddPopInfo(*canvas);
  menu->hudCoins = AddCoins(*canvas);
  menu->popSettings = AddSettings(*canvas, *menu);
  menu->popParents = AddParentsCorner(*canvas, engineObject);
  Image* gear = AddButtonImage(*canvas, "BtnSettings", "sprites/ui/button_round_purple", {0, 0}, {170, 170},
                               [menu] { menu->popSettings->Show(); });
  // The button is made at the centre and then tied to the top right corner. The position is set
  // after both anchors, because it counts from them.
  gear->Object().GetComponent<engine::RectTransform>()->anchorMin = {1, 1};
  gear->Object().GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
  gear->Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-120, -100});
  AddIcon(gear->Object(), "Icon", "sprites/ui/icon_settings", {0, 0}, {110, 110});
  // The settings pop-ups draw over the settings button they came from.
  menu->popSettings->Object().SetAsLastSibling();
  // Moved after the settings, so the parents' corner draws over the pop-up it is opened from.
  menu->popParents->Object().SetAsLastSibling();
  // Built after the two moves above, so it is the last child and its reset question lies on top of
  // the parents' corner.
  Kuv::Cook::KuvCookNotif* notif = AddNotif(*canvas);

  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Zelmo::Core::SceneStarter>();
  // The starter takes objects, not components, hence the Object() calls. The sound effects are
  // created right here, and the menu stands last in the list.
  starter->m_sceneControllerObjs = {&AddSceneSfx(world)->Object(), &notif->Object(), menuObj};
}

}  // namespace scenes
