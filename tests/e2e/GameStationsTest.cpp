// The pieces of the stand one at a time, inside the game scene: the reuse cache, the order
// drawing, the bubble's layout, the drink maker's fill stages, the cupcake tray, the trash's
// replaced throw, and the HUD's coin counter and candy jar.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "cook/KuvCookHudRadialProgress.h"
#include "engine/Sprite.h"
#include "level/KuvCacheGO.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookIceCreamMilkshake.h"

namespace {

using Kuv::Cook::KCFoodBeverageOrderModel;
using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;

// Each test opens a level in the real game scene, reaches one piece of the stand through Gc(),
// drives it by direct calls or taps, and reads back its sprites, positions or counts. NewDrawing
// copies the controller's order-drawing template and IceCream builds a cone order, so the drawing
// and bubble tests choose exactly what is shown instead of taking what a customer happens to ask
// for. Player levels are changed through Data() before the drawing is set or the scene reloaded.
// Waits for customers or for the oven are loops with a frame limit, so a piece that never answers
// fails its test instead of hanging it.
class GameStations : public testing_support::GameWorldTest {
 protected:
  static std::string SpriteName(const engine::SpriteRenderer& sr) { return sr.sprite ? sr.sprite->Name() : ""; }
  // The copy gets the controller through Init before it is returned, so tests can call Set on it
  // straight away.
  Kuv::Cook::KuvCookIceCreamContent& NewDrawing() {
    auto* content = world.Instantiate(Gc()->templateOrderAnim)->GetComponent<Kuv::Cook::KuvCookIceCreamContent>();
    content->Init(*Gc());
    return *content;
  }
  static KCIceCreamOrderModel IceCream(std::vector<std::string> scoops, std::optional<std::string> topping = {}) {
    KCIceCreamOrderModel order;
    order.ConeId = "cone";
    order.CreamIds = std::move(scoops);
    order.ToppingId = std::move(topping);
    return order;
  }
};

// Reserve(2) makes two copies that are not queued as idle, so the two Release calls find the queue
// empty and make two more: four created in all.
TEST_F(GameStations, TheCacheReleasesTheOldestIdleCopyAndRetainsEveryCopyInUse) {
  Open(1);
  engine::SceneObject* parent = world.CreateObject("Parent");
  Kuv::KuvCacheGO<engine::SpriteRenderer> cache(
      {"Layer", [](engine::SceneObject& o) { o.AddComponent<engine::SpriteRenderer>(); }}, parent);
  int created = 0;
  cache.OnCreate = [&](engine::SpriteRenderer&) { ++created; };
  cache.Reserve(2);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(cache.IdleCount(), 0u) << "reserved copies are not queued";
  auto& a = cache.Release();
  auto& b = cache.Release();
  EXPECT_EQ(created, 4);
  std::vector<engine::SpriteRenderer*> retained;
  // Retain visits the copies in use in the order they were released, a then b, and queues them as
  // idle. The next Release therefore hands out a again and the count of created copies stays at
  // four.
  cache.Retain([&](engine::SpriteRenderer& item) { retained.push_back(&item); });
  EXPECT_EQ(retained, (std::vector<engine::SpriteRenderer*>{&a, &b}));
  EXPECT_TRUE(cache.ActiveItems().empty());
  EXPECT_EQ(&cache.Release(), &a) << "first in, first out";
  EXPECT_EQ(created, 4);
  EXPECT_EQ(parent->ChildCount(), 4u);
}

TEST_F(GameStations, AnOrderDrawingStacksScoopsPointEightApartWithTheToppingOnTop) {
  Open(7);
  // Level index 2 is where the _2 in the sprite name checked below comes from, so it has to be set
  // before the drawing is.
  Data().ProgressModel().GetIngredProgress("ice").lvl.idx = 2;
  auto& drawing = NewDrawing();
  drawing.Set(IceCream({"ice_chocolate", "ice_vanilla"}, "cherry"));
  const auto& layers = drawing.Layers();
  ASSERT_EQ(layers.size(), 3u);
  // The cone stands half its height below the drawing's origin. The first scoop is 0.1 + 0.8 above
  // that and the second another 0.8 higher; the layers follow the order of CreamIds, so vanilla,
  // named last, is on top.
  const float coneY = -layers[0]->sprite->UnitSize().y * 0.5f;
  EXPECT_FLOAT_EQ(layers[0]->Object().LocalPosition().y, coneY);
  EXPECT_NEAR(layers[1]->Object().LocalPosition().y, coneY + 0.1f + 0.8f, 1e-5);
  EXPECT_NEAR(layers[2]->Object().LocalPosition().y, coneY + 0.1f + 1.6f, 1e-5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(layers[static_cast<std::size_t>(i)]->sortingOrder, i + 1);
  EXPECT_EQ(SpriteName(*layers[2]), "sprites/icecream/ice_vanilla_2") << "drawn at the player's level";
  EXPECT_TRUE(drawing.srTopping->Enabled());
  EXPECT_EQ(drawing.srTopping->Object().Position(), layers[2]->Object().Position());

  // Setting the same drawing again replaces its layers, three becoming one, rather than adding to
  // them.
  drawing.Set(IceCream({}, "cherry"));
  ASSERT_EQ(drawing.Layers().size(), 1u);
  EXPECT_EQ(drawing.srTopping->Object().Position(), drawing.Layers()[0]->Object().Position())
      << "without scoops the topping sits on the cone";

  drawing.Set(KCFoodBeverageOrderModel::CreateCupcake(1));
  ASSERT_EQ(drawing.Layers().size(), 1u);
  EXPECT_EQ(SpriteName(*drawing.Layers()[0]), "sprites/icecream/cupcake_1");
  EXPECT_FLOAT_EQ(drawing.Layers()[0]->Object().LocalPosition().y, 0);
  EXPECT_FALSE(drawing.srTopping->Enabled());
}

TEST_F(GameStations, ABubbleStacksIceCreamsBelowDrinksAndReusesItsPictures) {
  Open(20);
  // Gives the first customer at most 200 frames of 0.05 s, ten seconds, to arrive.
  for (int i = 0; i < 200 && Gc()->CurActiveCustomers().empty(); ++i) Frames(1, 0.05f);
  ASSERT_FALSE(Gc()->CurActiveCustomers().empty());
  Kuv::Cook::KuvCookIceCreamCustomer& customer = *Gc()->CurActiveCustomers().front();
  KCIceOrderModel order;
  order.IceCreams = {IceCream({"ice_mint"}), IceCream({"ice_vanilla"})};
  order.FoodBeverages = {KCFoodBeverageOrderModel::CreateMilkshake(1)};
  customer.SetOrder(order);
  // Where an item's picture stands: the middle of an ice cream's drawing, which fills its slot.
  auto y = [](const Kuv::Cook::KuvCookIceCreamBubbleContentBase* item) {
    // An ice cream's drawing does not have its origin in its middle, so the middle is worked out
    // from the drawn span, scaled as the drawing is, and added to the drawing's own offset. Other
    // items are read by their position alone.
    if (auto* ice = dynamic_cast<const Kuv::Cook::KuvCookIceCreamBubbleContentIceCream*>(item)) {
      const auto span = ice->iceCream->VerticalSpan();
      const engine::SceneObject& drawing = ice->iceCream->Object();
      return drawing.LocalPosition().y + (span.bottom + span.top) * 0.5f * drawing.LocalScale().y;
    }
    return item->Object().LocalPosition().y;
  };
  const auto& shown = customer.bubble->CurShowing();
  ASSERT_EQ(shown.size(), 3u);
  // Items stand 2 apart around a centre of 0.5: three at -1.5, 0.5 and 2.5, and the two of the
  // next order at -0.5 and 1.5.
  EXPECT_FLOAT_EQ(y(shown[0]), -1.5f);
  EXPECT_FLOAT_EQ(y(shown[1]), 0.5f);
  EXPECT_FLOAT_EQ(y(shown[2]), 2.5f);
  EXPECT_NE(dynamic_cast<const Kuv::Cook::KuvCookIceCreamBubbleContentFB*>(shown[2]), nullptr);
  for (const auto* item : shown) EXPECT_FALSE(item->IsServed());

  // Vanilla is the second ice cream of the order, so serving it must mark the second picture and
  // leave the mint below it open.
  EXPECT_TRUE(customer.TryServe(IceCream({"ice_vanilla"})));
  EXPECT_TRUE(shown[1]->IsServed()) << "ticked off at once";
  EXPECT_FALSE(shown[0]->IsServed());

  // The pictures are copied because shown refers to the bubble's live list, which the next
  // SetOrder changes.
  const std::vector<const Kuv::Cook::KuvCookIceCreamBubbleContentBase*> before(shown.begin(), shown.end());
  KCIceOrderModel next;
  next.IceCreams = {IceCream({"ice_chocolate"})};
  next.FoodBeverages = {KCFoodBeverageOrderModel::CreateCupcake(1)};
  customer.SetOrder(next);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FLOAT_EQ(y(shown[0]), -0.5f);
  EXPECT_FLOAT_EQ(y(shown[1]), 1.5f);
  EXPECT_TRUE(shown[0] == before[0] || shown[0] == before[1]) << "an ice-cream picture of the last order";
  EXPECT_EQ(shown[1], before[2]) << "the drink's picture shows the cake";
  // Passing true counts inactive pictures as well. The new order shows only two, and the third is
  // the spare ice-cream picture kept for a later order.
  EXPECT_EQ(customer.bubble->Object().GetComponentsInChildren<Kuv::Cook::KuvCookIceCreamBubbleContentBase>(true).size(),
            3u)
      << "two ice-cream pictures and one for drinks and cakes, reused";
}

TEST_F(GameStations, TheMakerShowsHalfThenAlmostOneStageAPerReport) {
  Open(15);
  auto& maker = *Gc()->stations.milkshakeMaker;
  ASSERT_TRUE(maker.Object().ActiveSelf());
  maker.Run();
  auto* fill = maker.fillTarget->srFill;
  // Progress is reported by hand, so each stage is checked without running frames. 0.2 is too
  // early for a picture; 0.9 has passed both stages yet shows only the half one, and the almost
  // one has to wait for the next report.
  maker.timer->OnProgress(0.2f);
  EXPECT_EQ(fill->sprite, nullptr);
  maker.timer->OnProgress(0.9f);
  EXPECT_EQ(SpriteName(*fill), "sprites/icecream/milkshake_1_half") << "a jump past both shows one stage";
  maker.timer->OnProgress(0.95f);
  EXPECT_EQ(SpriteName(*fill), "sprites/icecream/milkshake_1_almost");
}

TEST_F(GameStations, AHandOverWhileTheMakerFillsDoesNotRestartIt) {
  Open(15);
  auto& maker = *Gc()->stations.milkshakeMaker;
  for (int i = 0; i < 60 && !maker.IsRunning(); ++i) Frames(1, 0.05f);
  ASSERT_TRUE(maker.IsRunning()) << "the maker starts with the game";
  Seconds(2, 0.05f);
  // This Run comes about 2 s into the batch. Had it restarted the maker, about 1.8 s of the new
  // batch would still be left at the check below.
  maker.Run();
  // The batch still ends after the maker's duration from its start, not from the second Run.
  Seconds(static_cast<float>(maker.Model().duration) - 2 + 0.2f, 0.05f);
  EXPECT_FALSE(maker.IsRunning());
  for (auto* shake : Gc()->stations.milkshakeArea->Milkshakes()) EXPECT_TRUE(shake->Object().ActiveSelf());
}

TEST_F(GameStations, TheTraySlotsSitSideBySideAndABakeRefillsEverySlot) {
  Open(20);
  // The level is set before Reload because the tray gets its slots when the scene is built, and
  // the list of products is taken only afterwards.
  Data().ProgressModel().GetKitchenwareProgress("oven").lvl.idx = 3;  // three slots
  Reload();
  const auto& products = Gc()->stations.cupcakeArea->Products();
  ASSERT_EQ(products.size(), 3u);
  const float w = products[0]->srBounds->sprite->UnitSize().x;
  // The middle slot is at 0, which puts the three slots at -w, 0 and w.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(products[static_cast<std::size_t>(i)]->Object().LocalPosition().x, (i - 1) * w, 1e-5);
  Tap(*Gc()->stations.oven);
  EXPECT_FALSE(Gc()->stations.oven->IsOpen().Value());
  for (int i = 0; i < 400 && !Gc()->stations.oven->IsOpen().Value(); ++i) Frames(1, 0.05f);
  ASSERT_TRUE(Gc()->stations.oven->IsOpen().Value());
  // Emptying two slots and leaving the middle one full makes the second bake meet both kinds of
  // slot; all three must show a cake after it.
  products[0]->Hide();
  products[2]->Hide();
  Tap(*Gc()->stations.oven);
  for (int i = 0; i < 400 && !Gc()->stations.oven->IsOpen().Value(); ++i) Frames(1, 0.05f);
  for (auto* product : products) EXPECT_TRUE(product->IsShowing());
}

TEST_F(GameStations, ASecondThrowDuringTheRiseReplacesTheFirst) {
  Open(1);
  auto& trash = *Gc()->stations.trash;
  int first = 0, second = 0;
  trash.OnTrash([&] { ++first; });
  // Six frames leave the first throw still rising, with its callback not yet run. The second throw
  // drops that callback, so only the second count goes up.
  Frames(6);
  trash.OnTrash([&] { ++second; });
  EXPECT_NEAR(trash.Object().Position().y, trash.HidePos().y, 0.05f) << "the new rise starts out of sight";
  Seconds(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(GameStations, TheCoinCounterCountsToTheLatestTotal) {
  Open(1);
  auto& coins = *Gc()->hudEarnedCoins;
  coins.Change(10);
  Seconds(0.1f);
  // The new total arrives 0.1 s after the first, while that count may still be running. The text
  // must then end at 25, neither stopping at 10 nor adding up to 35.
  coins.Change(25);
  Seconds(0.31f);
  EXPECT_EQ(coins.txtCoins->text, "25");
}

TEST_F(GameStations, TheCandyJarShowsOnePictureForOneCandyAndAllForMore) {
  Open(1);
  auto& jar = *Gc()->stations.candyJar;
  auto shown = [&] {
    int n = 0;
    for (auto* candy : jar.candies) n += candy->Enabled();
    return n;
  };
  jar.SetCount(1);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(jar.candies.front()->Enabled());
  jar.SetCount(2);
  EXPECT_EQ(shown(), static_cast<int>(jar.candies.size()));
  jar.SetCount(0);
  EXPECT_EQ(shown(), 0);
  Tap(jar);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"bomb"});
}

TEST_F(GameStations, TheObjectiveBarOfACoinsLevelFillsAsCoinsComeInAndTicksOnlyWhenTold) {
  Open(8);
  ASSERT_EQ(Gc()->CurServeType(), Kuv::Cook::ServeType::Coins);
  auto& serve = *Gc()->hudServe;
  const int target = Gc()->CurLevel().serveCount;
  EXPECT_EQ(serve.txtIndicator->text, "0/" + std::to_string(target));
  EXPECT_FLOAT_EQ(serve.CurFill(), 0);
  // Next takes the running total, not an increment. With a target of 50 the steps would be 10, 25
  // and 100: the text goes on to 100/50 while the fill stops at 1.
  for (int coins : {target / 5, target / 2, target * 2}) {
    Gc()->EarnedCoins().Next(coins);
    Seconds(0.5f);
    EXPECT_EQ(serve.txtIndicator->text, std::to_string(coins) + "/" + std::to_string(target));
    EXPECT_NEAR(serve.CurFill(), std::min(1.0f, static_cast<float>(coins) / target), 1e-4f) << coins;
  }
  // Even at twice the target the tick stays hidden, since filling the bar does not set it.
  EXPECT_FALSE(serve.imgCheck->Object().ActiveSelf());
  serve.SetChecked(true);
  EXPECT_TRUE(serve.imgCheck->Object().ActiveSelf());
}

}  // namespace
