// The HUD widgets and fitters, driven through the engine's input path where they take pointers.
#include <gtest/gtest.h>

#include <vector>

#include "core/SceneStarter.h"
#include "engine/Button.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "ui/KTCameraFitter.h"
#include "ui/KuvHudBulletContainer.h"
#include "ui/KuvHudBuyAll.h"
#include "ui/KuvHudCarousel.h"
#include "ui/KuvHudPressToTap.h"
#include "ui/KuvHudProgressContainer.h"
#include "ui/KuvHudScrollSnap.h"
#include "ui/KuvMaterialToggler.h"
#include "ui/LayoutFitters.h"
#include "ui/UiWorld.h"
#include "ui/ZParticlePool.h"

namespace {

using engine::Vec2;
using engine::Vec3;

using UiWorldTest = ui_test::UiWorld;

// Counts the taps the carousel passes on, so that a test can tell which item was hit.
class CoinItem : public Kuv::KuvHudCarouselItemBase {
 public:
  void OnTap() override { ++taps; }
  int taps = 0;
};

// Three items under a carousel whose collider is the area that takes the drags. The tests send
// pointers through the world's input and move the items on by calling UpdateCarousel themselves.
class CarouselTest : public ui_test::UiWorld {
 protected:
  CarouselTest() {
    engine::SceneObject* root = world.CreateObject("Carousel");
    root->AddComponent<engine::BoxCollider2D>()->size = {12, 3};
    carousel = root->AddComponent<Kuv::KuvHudCarousel>();
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject* item = world.CreateObject("Item" + std::to_string(i), root);
      item->AddComponent<engine::SpriteRenderer>()->sprite = world.GetResources().LoadSprite("sprites/showcase/coin");
      items.push_back(item->AddComponent<CoinItem>());
    }
    // The items must hang under the root by now: nothing else hands them to the carousel.
    carousel->InitCarousel(nullptr, camera);
    carousel->UpdateCarousel(kDt);  // the first placing lands on the next update
  }
  // Thirty steps are half a second, enough for a slide or a snap back to finish.
  void Settle() {
    for (int i = 0; i < 30; ++i) carousel->UpdateCarousel(kDt);
  }
  // The index is the order of creation, which stays with an item wherever the carousel places it.
  float X(int i) const { return items[static_cast<std::size_t>(i)]->Position().x; }
  Kuv::KuvHudCarousel* carousel = nullptr;
  std::vector<CoinItem*> items;
};

TEST_F(CarouselTest, ALongLeftDragBringsTheNextItemInFromJustBesideTheCentre) {
  // The indexes run from left to right and wrap round: the last item, 2, waits at -3 on the left
  // of item 0.
  EXPECT_EQ(carousel->ActiveIndexes(), (std::vector<int>{2, 0, 1}));
  EXPECT_FLOAT_EQ(X(2), -3);
  EXPECT_FLOAT_EQ(X(1), 3);
  // Eight steps of 15 px: the drag starts at the first step, so it covers 1.05 units.
  Drag(Screen({0, 0}), {-120, 0}, 8);
  EXPECT_EQ(carousel->ActiveIndexes(), (std::vector<int>{0, 1, 2}));
  // Item 2 has changed sides, from the left end to the right. It is measured against item 1
  // because both are still on their way to their resting places.
  EXPECT_NEAR(X(2), X(1) + 3, 1e-4f) << "placed just right of the new centre";
  Settle();
  EXPECT_NEAR(X(0), -3, 1e-4f);
  EXPECT_NEAR(X(1), 0, 1e-4f);
  EXPECT_NEAR(X(2), 3, 1e-4f);
}

TEST_F(CarouselTest, AShortDragSnapsBackAndATapGoesToTheItemUnderIt) {
  // Six steps of 10 px, of which the first only starts the drag: 50 px at 100 px a unit. The
  // distance that turns the carousel lies between this and the 1.05 units of the test above.
  Drag(Screen({0, 0}), {-60, 0}, 6);  // 0.5 units
  EXPECT_EQ(carousel->FirstIndex(), 0);
  Settle();
  EXPECT_NEAR(X(0), 0, 1e-4f);
  // Item 1 rests at x = 3, so this point is on it though not at its centre.
  In().Tap(Screen({3.1f, 0.1f}));
  Frame();
  EXPECT_EQ(items[1]->taps, 1);
  EXPECT_EQ(items[0]->taps + items[2]->taps, 0);
}

class Tile : public Kuv::KuvHudScrollItemBase {
 public:
  void OnTap() override { ++taps; }
  int taps = 0;
};

// Two pages of five tiles each in a scroller whose bound sprite sets the size of a page. The
// collider takes the drags, and the slides advance only through UpdateScrollSnap.
class ScrollSnapTest : public ui_test::UiWorld {
 protected:
  ScrollSnapTest() {
    engine::SceneObject* root = world.CreateObject("Scroll");
    root->AddComponent<engine::BoxCollider2D>()->size = {12, 6};
    snap = root->AddComponent<Kuv::KuvHudScrollSnap>();
    auto* bound = world.CreateObject("Bound", root)->AddComponent<engine::SpriteRenderer>();
    bound->sprite = world.GetResources().LoadSprite("sprites/showcase/panel");  // 8 x 5 units
    snap->boundRenderer = bound;
    for (int page = 0; page < 2; ++page) {
      auto* group = world.CreateObject("Page" + std::to_string(page), root)->AddComponent<Kuv::KuvHudScrollGroup>();
      group->maxColumnCount = 3;
      group->spacing = 0.2f;
      for (int i = 0; i < 5; ++i) {
        engine::SceneObject* tile = world.CreateObject("Tile", &group->Object());
        tile->AddComponent<engine::SpriteRenderer>()->sprite = world.GetResources().LoadSprite("sprites/showcase/coin");
        tiles.push_back(tile->AddComponent<Tile>());
      }
    }
    // Added before InitScrollSnap, so a change announced during the set-up would be recorded too.
    // The tests that expect an empty list rely on there being none.
    snap->OnChangeScrollIdx.Add([this](int i) { changes.push_back(i); });
    snap->InitScrollSnap(nullptr, camera);
  }
  void Settle() {
    for (int i = 0; i < 30; ++i) snap->UpdateScrollSnap(kDt);
  }
  float PageX(int i) const { return snap->Groups()[static_cast<std::size_t>(i)]->Object().Position().x; }
  Kuv::KuvHudScrollSnap* snap = nullptr;
  std::vector<Tile*> tiles;
  std::vector<int> changes;
};

TEST_F(ScrollSnapTest, FiveItemsInRowsOfThreeAreCentredAsTwoRows) {
  // Columns and rows lie 1 apart. The full row is centred at -1, 0 and 1, the two tiles left over
  // at -0.5 and 0.5, and the rows sit at 0.5 and -0.5 so that the page as a whole is centred.
  std::vector<Vec2> expected{{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(tiles[i]->Object().LocalPosition().x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(tiles[i]->Object().LocalPosition().y, expected[i].y, 1e-4f) << i;
  }
  EXPECT_FLOAT_EQ(PageX(1), 8) << "pages sit a bound's width apart";
}

TEST_F(ScrollSnapTest, OnlyALongDragTurnsThePageAndTheLastPageHasNoNext) {
  // The drag begins at y = -2, inside the collider that is 6 high but below both rows of tiles, so
  // it presses no tile.
  Drag(Screen({0, -2}), {-60, 0}, 6);  // 0.5 units
  Settle();
  EXPECT_EQ(snap->CurScrollIdx(), 0);
  EXPECT_NEAR(PageX(0), 0, 1e-4f);

  // Eight steps of 20 px, the first of which starts the drag, leave 140 px or 1.4 units, enough to
  // turn the page.
  Drag(Screen({0, -2}), {-160, 0}, 8);
  // The index changes with the release, before the pages have slid into place.
  EXPECT_EQ(snap->CurScrollIdx(), 1);
  Settle();
  EXPECT_NEAR(PageX(0), -8, 1e-4f);
  EXPECT_NEAR(PageX(1), 0, 1e-4f);
  EXPECT_TRUE(changes.empty()) << "a drag does not announce a change";
  // Page 1 is the last one, so this call changes nothing and announces nothing.
  snap->SetNext();
  EXPECT_TRUE(changes.empty());
  snap->SetPrev();
  // A turn made by a call is announced, unlike the one made by the drag. The single entry also
  // shows that SetNext above stayed silent.
  EXPECT_EQ(changes, (std::vector<int>{0}));
}

TEST_F(ScrollSnapTest, PagesSitAndSnapAroundTheScrollersOwnPositionAlongEitherAxis) {
  using Direction = Kuv::KuvHudScrollSnap::Direction;
  struct Case {
    Direction direction;
    Vec3 page1AtRest;    // the scroller stands at (3, 1); a page is 8 wide and 5 high
    Vec3 page0WhenNext;  // page 1 shown
  };
  // Horizontally page 1 waits at 3 + 8 = 11, and page 0 leaves to 3 - 8 = -5. Vertically the next
  // page waits below, at 1 - 5 = -4, and page 0 leaves upwards to 1 + 5 = 6.
  const Case cases[] = {{Direction::Horizontal, {11, 1, 0}, {-5, 1, 0}}, {Direction::Vertical, {3, -4, 0}, {3, 6, 0}}};
  auto page = [&](int i) { return snap->Groups()[static_cast<std::size_t>(i)]->Object().Position(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    // Position and direction are set before InitScrollSnap, which lays the pages out from both.
    // The fixture has already initialised this scroller once, so the call also has to replace an
    // earlier layout.
    snap->Object().SetPosition({3, 1, 0});
    snap->direction = c.direction;
    snap->InitScrollSnap(nullptr, camera);
    EXPECT_EQ(page(0), (Vec3{3, 1, 0}));
    EXPECT_EQ(page(1), c.page1AtRest);
    snap->SetNext();
    Settle();
    EXPECT_EQ(page(0), c.page0WhenNext);
    EXPECT_EQ(page(1), (Vec3{3, 1, 0}));
    // Returns to page 0 and lets it come to rest before the next case sets the scroller up again.
    snap->SetPrev();
    Settle();
  }
}

TEST_F(ScrollSnapTest, APageSlidesForTheDesignersSnapTime) {
  // Set after the fixture's InitScrollSnap, and still in force for the slide that starts next.
  snap->durationSnap = 0.5f;
  snap->SetNext();
  for (int i = 0; i < 24; ++i) snap->UpdateScrollSnap(kDt);  // 0.4 s
  EXPECT_TRUE(snap->Groups()[1]->IsMoving());
  // After 0.4 s of a 0.5 s slide the page is still more than half a unit short of its place.
  EXPECT_GT(PageX(1), 0.5f);
  // Twelve more steps bring the total to 0.6 s, past the end of the slide.
  for (int i = 0; i < 12; ++i) snap->UpdateScrollSnap(kDt);
  EXPECT_FALSE(snap->Groups()[1]->IsMoving());
  EXPECT_NEAR(PageX(1), 0, 1e-4f);
}

TEST_F(ScrollSnapTest, ATapOnAnItemTapsItButADragOverItDoesNot) {
  // Tile 1 is the middle one of the upper row, at (0, 0.5) on the page shown.
  Vec2 onTile = Screen(tiles[1]->Object().Position().XY());
  In().Tap(onTile);
  Frame();
  EXPECT_EQ(tiles[1]->taps, 1);
  // Press and release both belong to a drag that starts on the tile, so the count stays at 1.
  Drag(onTile, {-40, 0}, 4);
  EXPECT_EQ(tiles[1]->taps, 1);
  EXPECT_FLOAT_EQ(tiles[1]->Object().LocalScale().x, 1) << "back to its scale";
}

// Pages of UI buttons turned by their owner alone: the disabled scroller leaves the presses and the
// drags to the buttons, shows only the current page and keeps the pages where they were laid out.
TEST_F(UiWorldTest, AScrollerOfUiButtonsShowsOnePageAndLetsItsButtonsTakeTheTaps) {
  engine::RectTransform* list = Rect("Pages", {640, 360}, {400, 200});
  auto* pages = list->Object().AddComponent<Kuv::KuvHudScrollSnap>();
  pages->showCurrentOnly = true;
  // Both settings are made before InitScrollSnap, which still has to hide the other pages while
  // the scroller is disabled.
  pages->SetEnabled(false);
  std::vector<int> taps(3, 0);
  for (int page = 0; page < 3; ++page) {
    // The three pages lie on the same spot, the middle of the list, so only the one that is active
    // decides which button a tap reaches.
    engine::RectTransform* rect = Rect("Page", {200, 100}, {400, 200}, &list->Object());
    rect->Object().AddComponent<Kuv::KuvHudScrollGroup>();
    engine::RectTransform* button = Rect("Button", {200, 100}, {100, 100}, &rect->Object());
    button->Object().AddComponent<engine::Image>();
    // The page number is captured by value because the loop variable is gone by the time a button
    // is clicked; the counters outlive the clicks and are captured by reference.
    button->Object().AddComponent<engine::Button>()->onClick.AddListener([&taps, page] { ++taps[page]; });
  }
  std::vector<int> changes;
  pages->OnChangeScrollIdx.Add([&](int i) { changes.push_back(i); });
  pages->InitScrollSnap(nullptr, camera);
  auto shown = [&] {
    std::vector<bool> active;
    for (auto* group : pages->Groups()) active.push_back(group->Object().ActiveSelf());
    return active;
  };
  ASSERT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  In().Tap({640, 360});
  Frame();
  EXPECT_EQ(taps, (std::vector<int>{1, 0, 0}));

  pages->SetNext();
  // Pages run from 0 to 2, so 3 is refused without a wrap or a clamp, and only SetNext's change is
  // announced.
  pages->SetScrollIdx(3);  // past the last page: nothing
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(changes, std::vector<int>{1});
  // The pointer ends at x = 660, still over the button, which is 100 wide around 640. The release
  // therefore counts as a click on page 1's button.
  Drag({640, 360}, {20, 0}, 2);  // a small hand's tap that wanders: no drag takes it from the button
  EXPECT_EQ(taps, (std::vector<int>{1, 1, 0}));
  for (auto* group : pages->Groups()) {
    EXPECT_EQ(group->Object().LocalPosition(), (Vec3{200, 100, 0})) << "no bound: the pages stay laid out";
    EXPECT_FALSE(group->IsMoving());
  }
}

// --- bullets, progress, press to tap -----------------------------------------------------------

class ContainerTest : public ui_test::UiWorld {
 protected:
  // The pool is made before the starter that is given it, and one frame has run by the time a test
  // or a derived fixture adds its widgets.
  ContainerTest() {
    pool = world.CreateObject("Pool")->AddComponent<Zelmo::TwoDee::ZParticlePool>();
    starter = Starter({&pool->Object()});
    Frame();
  }
  Zelmo::TwoDee::ZParticlePool* pool = nullptr;
  Zelmo::Core::SceneStarter* starter = nullptr;
};

// The builder ties imgFilled to the child it has just made on the same object, so each bullet
// fills an image of its own.
engine::Prefab BulletPrefab() {
  return {"Bullet", [](engine::SceneObject& o) {
            o.AddComponent<engine::RectTransform>();
            auto* bullet = o.AddComponent<Kuv::KuvHudBullet>();
            engine::SceneObject* fill = o.AddChild("Filled");
            fill->AddComponent<engine::RectTransform>();
            bullet->imgFilled = fill->AddComponent<engine::Image>();
          }};
}

TEST_F(ContainerTest, BulletsFillFromTheLastShownAndAFullRowSaysSoAgain) {
  auto* container = Rect("Bullets", {640, 360}, {300, 100})->Object().AddComponent<Kuv::KuvHudBulletContainer>();
  container->templateBullet = BulletPrefab();
  int fulls = 0;
  container->OnFull.Add([&] { ++fulls; });
  // Four bullets are made but only two are shown below, so "full" means two filled here, not four.
  container->InitContainer(*starter, 4)->Reset();
  container->Show(2);
  const auto& bullets = container->Bullets();
  EXPECT_FALSE(bullets[2]->Object().ActiveSelf());
  // Filling goes from right to left over the shown bullets: index 1 first, then index 0. The
  // hidden ones at 2 and 3 are passed over.
  container->FillLast(true);
  // The fill fades in over the updates, so its alpha is checked only after half a second of them.
  for (int i = 0; i < 30; ++i) container->UpdateContainer(kDt);
  EXPECT_TRUE(bullets[1]->imgFilled->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(bullets[1]->imgFilled->color.a, 1);
  EXPECT_FALSE(bullets[0]->imgFilled->Object().ActiveSelf());
  container->FillLast(true);
  // The event comes with the call that fills the last free bullet, without waiting for an update.
  EXPECT_EQ(fulls, 1);
  container->FillLast(true);
  EXPECT_EQ(fulls, 2) << "again, without filling";
  EXPECT_EQ(container->FilledCount(), 2u);

  // Bullet 0 was filled last, so it is the one emptied. Its image is hidden only when the updates
  // have run the fade out.
  container->FillLast(false);
  for (int i = 0; i < 30; ++i) container->UpdateContainer(kDt);
  EXPECT_FALSE(bullets[0]->imgFilled->Object().ActiveSelf()) << "the last filled empties first";
  EXPECT_FALSE(container->IsFull());
}

engine::Prefab ProgressPrefab() {
  return {"Progress", [](engine::SceneObject& o) {
            o.AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
            auto* progress = o.AddComponent<Kuv::KuvHudProgress>();
            auto image = [&](const char* name) {
              engine::SceneObject* child = o.AddChild(name);
              child->AddComponent<engine::RectTransform>();
              return child->AddComponent<engine::Image>();
            };
            progress->imgFilled = image("Fill");
            progress->imgTick = image("Tick");
            progress->imgContent = image("Content");
          }};
}

TEST_F(ContainerTest, ProgressButtonsCompleteOneByOneUntilAllAreDone) {
  auto* container = Rect("Progress", {640, 360}, {600, 200})->Object().AddComponent<Kuv::KuvHudProgressContainer>();
  container->templateProgress = ProgressPrefab();
  auto coin = world.GetResources().LoadSprite("sprites/showcase/coin");
  // Both entries share one sprite, so they are told apart by their ids alone.
  container->InitContainer({{"mint", coin}, {"cherry", coin}});
  std::vector<std::string> completed;
  container->OnItemComplete.Add([&](const Kuv::SpriteModel& m) { completed.push_back(m.id); });
  auto* mint = container->Buttons()[0];
  EXPECT_FALSE(mint->imgTick->Object().ActiveSelf());
  EXPECT_EQ(mint->imgContent->Object().GetComponent<engine::RectTransform>()->Size(), (Vec2{80, 80}))
      << "the picture keeps within 0.8 of the button's larger side";

  // The id matches although it has spaces around it and a capital letter.
  EXPECT_TRUE(container->Fill(" Mint ", 0.6f));
  // An unknown id is refused only while something is left to fill; see the last Fill below.
  EXPECT_FALSE(container->Fill("vanilla", 1));
  EXPECT_FLOAT_EQ(mint->imgFilled->fillAmount, 0.6f);
  // A short step, to look at the button in the middle of its pulse.
  container->UpdateContainer(0.05f);
  EXPECT_GT(mint->Object().LocalScale().x, 1) << "each addition pulses";
  // 0.6 + 0.5 passes 1, which completes the item within this call: the tick shows and the event
  // fires without an update.
  container->Fill("mint", 0.5f);
  EXPECT_TRUE(mint->imgTick->Object().ActiveSelf());
  EXPECT_EQ(completed, (std::vector<std::string>{"mint"}));
  // One of two items is complete; the container is done only when cherry is as well.
  EXPECT_FALSE(container->IsDone.Value());
  container->Fill("cherry", 1);
  EXPECT_TRUE(container->IsDone.Value());
  EXPECT_TRUE(container->Fill("nothing", 1)) << "once done, every fill is taken";
  // By now the pulses have run out and the button must be back at its own scale.
  for (int i = 0; i < 30; ++i) container->UpdateContainer(kDt);
  EXPECT_FLOAT_EQ(mint->Object().LocalScale().x, 1);
}

class PressToTapTest : public ContainerTest {
 protected:
  // A button that has to be held for 1 s. Its press shrinks it to 0.9 and its target image fills
  // while the time runs; `log` keeps the order of taps and resets.
  PressToTapTest() {
    auto* rect = Rect("Hold", {640, 360}, {200, 200});
    rect->Object().AddComponent<engine::Image>();
    press = rect->Object().AddComponent<Kuv::KuvHudPressToTapUI>();
    press->durationPress = 1;
    press->scaleStart = 0.9f;
    // A second image on the same object: this is the one whose fill and colour follow the press.
    press->target = rect->Object().AddComponent<engine::Image>();
    press->colStart = engine::Color::White();
    press->colEnd = engine::Color::Black();
    // Stated before InitPress, the first call that gets the starter and can look for the sound
    // system.
    captured.ExpectError("no system is a Zelmo::Audio::ZAudioSystem");  // a silent press is enough here
    press->InitPress(*starter);
    press->OnTap.Add([this] { log.push_back("tap"); });
    press->OnReset.Add([this] { log.push_back("reset"); });
  }
  // The small margin keeps rounding in the summed steps from adding one too many: 0.9 s is 18
  // steps of 0.05 s, and 1.2 s is 24.
  void Hold(float seconds) {
    for (float t = 0; t + 1e-4f < seconds; t += 0.05f) press->UpdatePress(0.05f);
  }
  Kuv::KuvHudPressToTapUI* press = nullptr;
  std::vector<std::string> log;
  testing_support::LogCapture captured;
};

TEST_F(PressToTapTest, ReleasingBeforeTheTimeIsUpResetsWithoutATap) {
  In().Down({640, 360});
  Frame();
  // The shrink comes with the press itself, before any UpdatePress.
  EXPECT_FLOAT_EQ(press->Object().LocalScale().x, 0.9f);
  Hold(0.9f);
  EXPECT_NEAR(press->target->fillAmount, 0.9f, 1e-3f);
  In().Up({640, 360});
  Frame();
  // Time that passes after the release must not count towards the press: no tap may follow, and
  // fill and scale have to return to their start.
  Hold(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
  EXPECT_FLOAT_EQ(press->target->fillAmount, 0);
  EXPECT_FLOAT_EQ(press->Object().LocalScale().x, 1);
}

TEST_F(PressToTapTest, HoldingToTheEndTapsOnceAndSlidingOffResets) {
  In().Down({640, 360});
  Frame();
  // 0.2 s more than needed, so a press that tapped again on later updates would show up as a
  // second entry.
  Hold(1.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
  EXPECT_EQ(press->target->color, engine::Color::Black());

  log.clear();
  // The release and the new press are queued together and delivered in one frame, in this order.
  In().Up({640, 360});
  In().Down({640, 360});
  Frame();
  // Drops whatever the release and the new press logged, so that only the slide is judged.
  log.clear();
  // The button reaches from x = 540 to 740, so the pointer is well outside while still held down.
  In().Move({1100, 360});
  Frame();
  // Longer than the full press time: once slid off, the hold must not end in a tap.
  Hold(1.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
}

TEST_F(UiWorldTest, TheBuyAllButtonGlowsWhileShownAndActsOnAReleaseOverItself) {
  auto* pool = world.CreateObject("Pool")->AddComponent<Zelmo::TwoDee::ZParticlePool>();
  // The template is in the pool before the starter is made and the frame runs.
  pool->templates.push_back(
      {{"Glow", [](engine::SceneObject& o) { o.AddComponent<engine::ParticleEffect>()->loop = true; }},
       "glow",
       1,
       false});
  auto* starter = Starter({&pool->Object()});
  Frame();
  auto* rect = Rect("BuyAll", {640, 200}, {300, 120});
  rect->Object().AddComponent<engine::Image>();
  auto* buyAll = rect->Object().AddComponent<Kuv::KuvHudBuyAll>();
  // This matches the template's id "glow", not the name "Glow" of its prefab.
  buyAll->particle = "glow";
  testing_support::LogCapture log;
  log.ExpectError("no system is a Zelmo::ZLocaleSystem");  // the button has no texts to translate
  int taps = 0;
  buyAll->Init(*starter, camera, [&] { ++taps; })->Show(true);
  // Showing the button has taken the glow out of the pool; hiding it at the end gives it back.
  EXPECT_TRUE(pool->Objects()[0]->IsHandedOut());
  In().Down({640, 200});
  Frame();
  EXPECT_FLOAT_EQ(rect->Object().LocalScale().x, 0.95f);
  // The button covers x from 490 to 790 and y from 140 to 260. The first release, at (700, 220),
  // has moved but is still inside and counts; the second, at (640, 400), is outside and does not.
  In().Up({700, 220});
  In().Down({640, 200});
  In().Up({640, 400});
  Frame();
  EXPECT_EQ(taps, 1);
  EXPECT_FLOAT_EQ(rect->Object().LocalScale().x, 1);
  buyAll->Show(false);
  EXPECT_FALSE(rect->Object().ActiveSelf());
  EXPECT_FALSE(pool->Objects()[0]->IsHandedOut());
}

// --- fitters -----------------------------------------------------------------------------------

TEST_F(ContainerTest, TheCameraFitterShowsTheReferenceWidthWithinItsLimits) {
  struct Case {
    engine::Vec2Int screen;
    float maxSize, minSize, expected;
  };
  // The expected size is 16 divided by the screen's aspect: 16 / 2 = 8 for 1440 x 720, and 16 / (4
  // / 3) = 12 for 1280 x 960. A limit of 0 is no limit; otherwise 8 is cut to a maximum of 6 or
  // raised to a minimum of 10.
  for (Case c : std::vector<Case>{
           {{1440, 720}, 0, 0, 8}, {{1440, 720}, 6, 0, 6}, {{1440, 720}, 0, 10, 10}, {{1280, 960}, 0, 0, 12}}) {
    world.SetScreenSize(c.screen);
    // A new camera for each case, made after the screen size is set, since the fitter takes the
    // size up in the frame that follows.
    engine::SceneObject* o = world.CreateObject("GameCamera");
    auto* cam = o->AddComponent<engine::Camera>();
    auto* fitter = o->AddComponent<Kuv::Cook::IceCream::KTCameraFitter>();
    fitter->maxOrthoSize = c.maxSize;
    fitter->minOrthoSize = c.minSize;
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.expected) << c.screen.x << "x" << c.screen.y;
    // Destroyed, with a frame to carry it out, so that the next case does not start beside an old
    // camera.
    o->Destroy();
    Frame();
  }
}

TEST_F(ContainerTest, LayoutFittersScaleOnceAtStart) {
  engine::RectTransform* parent = Rect("Parent", {640, 360}, {500, 300});
  engine::RectTransform* child = Rect("Child", {0, 0}, {200, 200}, &parent->Object());
  child->Object().AddComponent<Kuv::KuvFitToParent>();
  engine::RectTransform* wide = Rect("Wide", {0, 0}, {568, 100});
  wide->Object().AddComponent<Kuv::KuvAspectScaler>();
  engine::SceneObject* art = world.CreateObject("Backdrop");
  art->AddComponent<engine::SpriteRenderer>()->sprite = world.GetResources().LoadSprite("sprites/showcase/panel");
  // The height alone would need only 7.2 / 5 = 1.44. The larger of the two ratios is used, so the
  // picture covers the view in both directions.
  art->AddComponent<Kuv::KuvSRFitToCamera>()->renderCamera = camera;
  Frame();
  EXPECT_FLOAT_EQ(child->Object().LocalScale().x, 1.45f);  // min(490 / 200, 290 / 200)
  EXPECT_FLOAT_EQ(wide->Object().LocalScale().x, 0.5f);
  // The view is 12.8 x 7.2 units and the panel 8 x 5: it must grow by 1.6 to cover the width.
  EXPECT_FLOAT_EQ(art->LocalScale().x, 1.6f);
}

TEST(KuvMaterialToggler, HandsOutItsOwnCopiesOfTheTwoMaterials) {
  engine::Material fill(engine::MaterialKind::Fill, "fill"), arc(engine::MaterialKind::Arc2, "arc");
  Kuv::KuvMaterialToggler toggler(fill, arc);
  // There is no current material until one of the two has been chosen.
  EXPECT_EQ(toggler.CurMaterial.Value(), nullptr);
  toggler.SetSecond();
  ASSERT_NE(toggler.CurMaterial.Value(), nullptr);
  EXPECT_EQ(toggler.CurMaterial.Value()->Name(), "arc");
  // Written through the toggler's material, then looked for in the original, which must not have
  // gained the value.
  toggler.CurMaterial.Value()->SetFloat(engine::Material::kArc, 90);
  EXPECT_FALSE(arc.HasFloat(engine::Material::kArc)) << "a copy, not the designer's material";
  toggler.SetFirst();
  EXPECT_EQ(toggler.CurMaterial.Value()->Kind(), engine::MaterialKind::Fill);
}

}  // namespace
