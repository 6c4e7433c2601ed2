// The counter where the ice cream is built, played through taps: cone first, scoops up to the
// level's limit, one topping, double taps into the trash, and taps refused by the controller.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/CameraExtensions.h"
#include "engine/Sprite.h"
#include "level/KuvCookIceCreamPaths.h"

namespace {

using Kuv::Cook::ViolationType;

class AssemblyStation : public testing_support::GameWorldTest {
 protected:
  Kuv::Cook::KuvCookIceCream& IceCream() { return *Gc()->stations.iceCream; }
  // A missing renderer or sprite gives an empty name, so the comparison fails with a readable
  // message instead of crashing on null.
  std::string SpriteName(const engine::SpriteRenderer* sr) { return sr && sr->sprite ? sr->sprite->Name() : ""; }
  // No time is let pass between the two taps, which keeps them within the double tap's limit;
  // TapsTooFarApartStartANewPair shows the other side with 0.4 s.
  void DoubleTapIceCream() {
    Tap(IceCream());
    Tap(IceCream());
  }
};

TEST_F(AssemblyStation, BuildsConeThenScoopsUpToTheLimitThenOneTopping) {
  Open(7);  // two scoops at most; chocolate, vanilla, strawberry; cherry
  Tap(Box("ice_chocolate"));
  EXPECT_FALSE(IceCream().HasCream()) << "no scoop without a cone";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"tap"}) << "a refused tap still answers";

  Tap(*Gc()->stations.iceCone);
  ASSERT_TRUE(IceCream().HasCone());
  Tap(ToppingBox("cherry"));
  EXPECT_FALSE(IceCream().HasTopping()) << "no topping without a scoop";

  // Three taps against a limit of two: chocolate and vanilla go on, strawberry must be refused
  // without replacing either.
  for (const char* id : {"ice_chocolate", "ice_vanilla", "ice_strawberry"}) Tap(Box(id));
  EXPECT_EQ(IceCream().CreamCount(), 2);
  EXPECT_TRUE(IceCream().HasCreamFull());
  Tap(ToppingBox("cherry"));
  // The second cherry meets an ice cream that already has its topping and must change nothing.
  Tap(ToppingBox("cherry"));

  Kuv::Cook::KCIceCreamOrderModel built = IceCream().OrderModel();
  EXPECT_EQ(built.ConeId, "cone");
  EXPECT_EQ(built.CreamIds, (std::vector<std::string>{"ice_chocolate", "ice_vanilla"}));
  EXPECT_EQ(built.ToppingId, "cherry");
}

// The built ice cream's record is kept from one ice cream to the next: after a full one is thrown
// away, a smaller one reads as a fresh record would, with no scoop or topping left over.
TEST_F(AssemblyStation, TheRecordOfTheNextIceCreamHoldsNothingOfThePreviousOne) {
  // The first ice cream has two scoops and a topping, the next one scoop and none, so anything
  // left in the record would show as an extra entry.
  Open(7);
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  Tap(Box("ice_vanilla"));
  Tap(ToppingBox("cherry"));
  ASSERT_EQ(IceCream().OrderModel().CreamIds.size(), 2u);
  IceCream().ClearCurrent();
  EXPECT_FALSE(IceCream().OrderModel().ConeId.has_value());
  EXPECT_TRUE(IceCream().OrderModel().CreamIds.empty());

  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_strawberry"));
  Kuv::Cook::KCIceCreamOrderModel fresh;
  fresh.ConeId = "cone";
  fresh.CreamIds = {"ice_strawberry"};
  const Kuv::Cook::KCIceCreamOrderModel& built = IceCream().OrderModel();
  EXPECT_TRUE(built.Eq(fresh));
  // Checked beside Eq, so the result does not rest on which fields Eq compares.
  EXPECT_FALSE(built.ToppingId.has_value());
  EXPECT_FALSE(built.IsServed);
}

TEST_F(AssemblyStation, ScoopsStackOneUnitApartAndTheToppingSitsOnTheTop) {
  Open(7);
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  Tap(Box("ice_vanilla"));
  Tap(ToppingBox("cherry"));
  auto scoops = IceCream().parentIce->GetComponentsInChildren<Kuv::Cook::KuvCookIce>();
  ASSERT_EQ(scoops.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    // Scoops are expected in the order they were tapped: chocolate at height 0 with sorting order
    // 1, vanilla at height 1 with sorting order 2.
    EXPECT_FLOAT_EQ(scoops[i]->Object().LocalPosition().y, static_cast<float>(i));
    EXPECT_EQ(scoops[i]->sr->sortingOrder, i + 1) << "a later scoop draws over the earlier";
  }
  auto* topping = IceCream().Object().GetComponentInChildren<Kuv::Cook::KuvCookIceTopping>();
  ASSERT_NE(topping, nullptr);
  EXPECT_NEAR(topping->Object().Position().y, scoops[1]->Object().Position().y + 0.2f, 1e-4);
}

TEST_F(AssemblyStation, LockedDispensersTakeNothing) {
  Open(7);
  // With the cone in place, a missing cone cannot be the reason the mint scoop is refused.
  Tap(*Gc()->stations.iceCone);
  // Takes the cone's sounds out of the list, so the check for silence below sees only the locked
  // taps.
  Sounds();
  Tap(Box("ice_mint"));  // unlocks at level index 7
  Tap(ToppingBox("wafer"));
  EXPECT_FALSE(IceCream().HasCream());
  EXPECT_TRUE(Box("ice_mint").IsLocked());
  EXPECT_FALSE(ToppingBox("wafer").IsAvailable());
  EXPECT_TRUE(Sounds().empty()) << "locked dispensers never reach the controller";
  EXPECT_EQ(SpriteName(Box("ice_mint").sr), "sprites/icecream/box_ice_mint_lid");
}

TEST_F(AssemblyStation, AnUpgradedIngredientLooksUpgraded) {
  Open(7);
  auto& progress = Data().ProgressModel();
  // One "ice" level covers the flavours: at 3, vanilla's box and its scoop both take sprites
  // ending in _3.
  progress.GetIngredProgress("ice").lvl.idx = 3;
  progress.GetIngredProgress("cone").lvl.idx = 2;
  progress.GetIngredProgress("cherry").lvl.idx = 4;
  // The levels were changed after the scene was opened, so it is loaded again before the sprites
  // are looked at.
  Reload();
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_vanilla"));
  Tap(ToppingBox("cherry"));
  EXPECT_EQ(SpriteName(Gc()->stations.iceCone->sr), "sprites/icecream/cone_2");
  EXPECT_EQ(SpriteName(Box("ice_vanilla").sr), "sprites/icecream/box_ice_vanilla_3");
  EXPECT_EQ(SpriteName(IceCream().srCone), "sprites/icecream/cone_2");
  auto scoops = IceCream().parentIce->GetComponentsInChildren<Kuv::Cook::KuvCookIce>();
  ASSERT_EQ(scoops.size(), 1u);
  EXPECT_EQ(SpriteName(scoops[0]->sr), "sprites/icecream/ice_vanilla_3");
  EXPECT_EQ(SpriteName(ToppingBox("cherry").srFill), "sprites/icecream/toppingbox_cherry_4");
}

TEST_F(AssemblyStation, ADoubleTapThrowsTheIceCreamAwayAndTheCanComesAndGoes) {
  Open(7);
  auto& trash = *Gc()->stations.trash;
  // Read before any tap, while the can is at rest; both the rise and the return are measured from
  // here.
  const float hidden = trash.Object().Position().y;
  const float height = trash.srBounds->Bounds().h;
  const float bottomEdge = Zelmo::CameraExtensions::GetAnchoredPos(Camera(), {0.5f, 0}).y;
  EXPECT_NEAR(hidden + height * 0.5f, bottomEdge, 1e-4) << "the can waits with its top on the bottom edge";

  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  DoubleTapIceCream();
  EXPECT_FALSE(IceCream().HasCone());
  float highest = hidden;
  // The height is sampled after every frame, since the can is at its highest only briefly.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    highest = std::max(highest, trash.Object().Position().y);
  }
  // The can's top less the bottom edge is the part in view: a can 2 units high must show 1.4. The
  // tolerance is wide because a frame need not fall exactly on the peak.
  EXPECT_NEAR(highest + height * 0.5f - bottomEdge, 0.7f * height, 0.05f) << "at its highest 70 % of the can shows";
  EXPECT_FLOAT_EQ(trash.Object().Position().y, hidden) << "back out of sight after about 0.8 s";
  EXPECT_FALSE(Gc()->IsGameOver().Value()) << "this level allows trashing";
}

TEST_F(AssemblyStation, TapsTooFarApartStartANewPair) {
  Open(7);
  Tap(*Gc()->stations.iceCone);
  Tap(IceCream());
  // The pause makes the next tap the first of a new pair, so the cone stays.
  Seconds(0.4f);
  Tap(IceCream());
  EXPECT_TRUE(IceCream().HasCone());
}

TEST_F(AssemblyStation, ThrowingAwayOnANoTrashLevelLosesIt) {
  Open(12);  // cantTrash
  Tap(*Gc()->stations.iceCone);
  DoubleTapIceCream();
  // It has to be taken now, because a lost level refuses cones and the double tap after the end
  // needs something to throw.
  Tap(*Gc()->stations.iceCone);  // a second cone, taken before the loss lands
  Seconds(2);
  EXPECT_TRUE(Gc()->IsGameOver().Value());
  DoubleTapIceCream();
  EXPECT_TRUE(IceCream().HasCone()) << "after the end nothing more goes in the trash";
  EXPECT_FALSE(Gc()->IsWin());
  EXPECT_EQ(Gc()->Violation(), ViolationType::Trashed);
  EXPECT_FALSE(Gc()->FailedReason().empty());

  // Cleared directly, as the trash no longer takes it; otherwise the old cone would hide whether
  // the next tap was refused.
  IceCream().ClearCurrent();
  Sounds();
  Tap(*Gc()->stations.iceCone);
  EXPECT_FALSE(IceCream().HasCone()) << "a lost level takes no more cones";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"tap"});
}

TEST_F(AssemblyStation, NothingIsThrownAwayWhileInputIsRefused) {
  Open(12);
  Tap(*Gc()->stations.iceCone);
  // Switched off only after the cone is taken, since the controller would refuse that tap too.
  Gc()->IsInteractable = false;
  DoubleTapIceCream();
  // As long as the wait in the losing test above, so a loss that lands late would still be caught.
  Seconds(2);
  EXPECT_TRUE(IceCream().HasCone()) << "the ice cream stays when the throw is refused";
  EXPECT_FALSE(Gc()->IsGameOver().Value()) << "and a refused throw costs no no-trash level";
  // The cone is there and the scoop is still refused, so the flag stops building as well as
  // throwing away.
  Tap(Box("ice_chocolate"));
  EXPECT_FALSE(IceCream().HasCream());
}

}  // namespace
