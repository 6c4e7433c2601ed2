/*
 * Covers the small value types: ranges, capacities, integer vectors, toggles, pickable lists,
 * swapping and typed messages. Random picks are made exact by a ScriptedRandom, which replaces the
 * generator for as long as it lives and hands out queued draws. Most tests run an object to its
 * limit, such as a full tray or an empty list, and check both the returned value and the state
 * left behind. The list tests also show which types copy their data and which refer to the
 * caller's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CMessenger.h"
#include "core/CSwapper.h"
#include "core/CapacityData.h"
#include "core/RangeData.h"
#include "core/ScriptedRandom.h"
#include "core/ToggleState.h"
#include "core/Vec2Int.h"
#include "core/ZPickableList.h"
#include "engine/Json.h"

using testing_support::ScriptedRandom;
using Zelmo::CapacityData;
using Zelmo::RangeData;
using Zelmo::Vec2Int;

namespace {

TEST(RangeData, PicksClampTheEndsOnceAndNeverReturnMax) {
  struct Case {
    float min, max, fraction, expected, minAfter, maxAfter;
  };
  // After a pick the ends lie within 0 to 1000, and the maximum is not below the minimum. For -3
  // to 2 the range becomes 0 to 2, so a fraction of 0.5 gives 1. Where both ends meet, that value
  // itself is returned.
  const Case cases[] = {
      {5, 2, 0.5, 5, 5, 5},   // min above max collapses to min
      {-3, 2, 0.0, 0, 0, 2},  // negative ends become 0
      {-3, 2, 0.5, 1, 0, 2},    {0.5f, 0.5f, 0.9, 0.5f, 0.5f, 0.5f}, {2000, 3000, 0.3, 1000, 1000, 1000},
      {1, 3, 0.25, 1.5f, 1, 3},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so no draw is left over for the next one.
    ScriptedRandom random;
    random.Fractions({c.fraction});
    RangeData range(c.min, c.max);
    EXPECT_FLOAT_EQ(range.GetRand(), c.expected) << "range " << c.min << ".." << c.max;
    EXPECT_FLOAT_EQ(range.min, c.minAfter);
    EXPECT_FLOAT_EQ(range.max, c.maxAfter);
  }
}

TEST(RangeData, AFractionJustUnderOneStillStaysBelowMax) {
  ScriptedRandom random;
  // Times 1000 this is just under 1000 as a double but rounds to exactly 1000 as a float, so the
  // limit has to hold after the conversion too.
  random.Fractions({0.99999999999});
  RangeData range(0, 1000);
  EXPECT_LT(range.GetRand(), 1000.0f);
}

TEST(RangeData, UnseededPicksStayInTheRange) {
  RangeData range(2, 4);
  for (int i = 0; i < 200; ++i) {
    float v = range.GetRand();
    EXPECT_GE(v, 2.0f);
    EXPECT_LT(v, 4.0f);
  }
}

TEST(RangeData, StoresItsEndsUnderTheirNames) {
  EXPECT_EQ(engine::ToJson(RangeData(1, 2)), R"({"min":1.0,"max":2.0})");
  auto read = engine::FromJson<Zelmo::TimeData>(R"({"duration":{"min":3,"max":4}})");
  ASSERT_TRUE(read);
  EXPECT_FLOAT_EQ(read->duration.max, 4.0f);
  // The text has no delay, and a missing key leaves the default in place instead of failing the
  // read.
  EXPECT_FLOAT_EQ(read->delay.max, 0.0f);
}

// At a limit the call returns false and leaves the count alone, so callers can use the result to
// decide whether the item was taken.
TEST(CapacityData, AddStopsAtMaxAndRemoveAtZero) {
  CapacityData full(3, 3);
  EXPECT_FALSE(full.Add());
  EXPECT_EQ(full.Cur(), 3);
  EXPECT_TRUE(full.IsFull());

  CapacityData empty(3);
  EXPECT_FALSE(empty.Remove());
  EXPECT_EQ(empty.Cur(), 0);
  EXPECT_FALSE(empty.IsAny());
  EXPECT_TRUE(empty.Add());
  EXPECT_TRUE(empty.Remove());
}

// The copy takes the current count, 3, as its own starting count instead of the original 1, so its
// Reset goes back to 3. Percentage runs to 100 here: 3 of 4 is 75.
TEST(CapacityData, ResetReturnsToTheStartingCountAndACopyStartsWhereTheOtherIs) {
  CapacityData tray(4, 1);
  tray.Add();
  tray.Add();
  CapacityData copy(tray);
  tray.Reset();
  EXPECT_EQ(tray.Cur(), 1);
  copy.Remove();
  copy.Reset();
  EXPECT_EQ(copy.Cur(), 3);
  EXPECT_FLOAT_EQ(copy.Percentage(), 75.0f);
}

TEST(Vec2Int, FloorsTheComponentsAndHalvesTowardsZero) {
  // Flooring turns -1.5 into -2, where a plain cast would give -1.
  Vec2Int v(engine::Vec2{-1.5f, 2.7f});
  EXPECT_EQ(v.X(), -2);
  EXPECT_EQ(v.Y(), 2);
  EXPECT_EQ(v.XHalf(), -1);
  EXPECT_EQ(v.YHalf(), 1);
  EXPECT_EQ(v.Xy(), -4);
  EXPECT_EQ(v.Sum(), 0);
  EXPECT_EQ(v.ToString(), "-2,2");
  EXPECT_TRUE(v.Equals(Vec2Int(-2, 2)));
  // X fills the bits from 16 upwards and Y the lower ones: 3 * 65536 + 4 = 196612.
  EXPECT_EQ(Vec2Int(3, 4).GetHashCode(), (3 << 16) | 4);
  EXPECT_EQ(Vec2Int::Create({7.9f, 1.1f, 5}).ToString(), "7,1");
}

TEST(ToggleAndSelect, TrackTheirState) {
  Zelmo::ToggleState toggle;
  toggle.Toggle();
  EXPECT_EQ(toggle.Idx(), 1);
  Zelmo::SelectState<std::string> selection(2, "mint");
  EXPECT_TRUE(selection.Selected());
  selection.Reset();
  EXPECT_FALSE(selection.Selected());
  EXPECT_FALSE(selection.Model.has_value());
}

TEST(ZPickableList, NextCyclesInOrderAndRandomDrawsFromTheWholeList) {
  std::vector<std::string> items{"a", "b", "c"};
  Zelmo::Generic::ZPickableList<std::string> list(items);
  items.clear();  // the list keeps its own copy
  std::string order;
  for (int i = 0; i < 7; ++i) order += list.Next();
  EXPECT_EQ(order, "abcabca");

  ScriptedRandom random;
  random.Ints({2});
  EXPECT_EQ(list.Random(), "c");
  // The recorded range shows that the draw covers all three indices, whatever position Next has
  // reached.
  EXPECT_EQ(random.ranges.back(), (std::pair<int, int>{0, 3}));
}

// With nothing to pick, a value-initialised element comes back: null for pointers, 0 for int. For
// int that looks the same as a real 0.
TEST(ZPickableList, EmptyListsGiveNone) {
  Zelmo::Generic::ZPickableList<int*> list({});
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Random(), nullptr);
  std::vector<int> none;
  EXPECT_EQ(Zelmo::Generic::ZRandomizer<int>(none).Next(), 0);
}

// Refers to the vector instead of copying it, so index 1 finds the 8 assigned later. The vector
// must therefore outlive the randomizer.
TEST(ZRandomizer, SharesItsOwnersList) {
  std::vector<int> items{1};
  Zelmo::Generic::ZRandomizer<int> randomizer(items);
  items = {9, 8};
  ScriptedRandom random;
  random.Ints({1});
  EXPECT_EQ(randomizer.Next(), 8);
}

struct Slot : Zelmo::Generic::ISwappable<int> {
  int data;
  explicit Slot(int d) : data(d) {}
  int SwapData() const override { return data; }
  void SetSwapData(int d) override { data = d; }
};

TEST(CSwapper, ExchangesDataOfTwoObjectsAndLeavesOneAlone) {
  Slot a(1), b(2);
  Zelmo::Generic::CSwapper<int> swapper;
  swapper.SetSwap(a, b);
  EXPECT_EQ(a.data, 2);
  EXPECT_EQ(b.data, 1);
  // Swapping an object with itself must leave its data as it was.
  swapper.SetSwap(a, a);
  EXPECT_EQ(a.data, 2);
}

struct Coins {
  int amount;
};
struct Level {
  int number;
};
struct CoinWatcher : Zelmo::Generic::IObserver<Coins> {
  int total = 0;
  void ReceiveMessage(const Coins& c) override { total += c.amount; }
};
struct BothWatcher : Zelmo::Generic::IObserver<Coins>, Zelmo::Generic::IObserver<Level> {
  int coins = 0, level = 0;
  void ReceiveMessage(const Coins& c) override { coins += c.amount; }
  void ReceiveMessage(const Level& l) override { level = l.number; }
};

TEST(CMessenger, DeliversEachMessageToTheObserversOfItsType) {
  Zelmo::Generic::CMessenger messenger;
  CoinWatcher coins;
  BothWatcher both;
  messenger.AddObserver(&coins);
  messenger.AddObserver(&coins);
  // The cast chooses one of two IObserver bases, since the pointer alone would fit both.
  // Registering through the Coins base is enough for Level messages to arrive as well.
  messenger.AddObserver(static_cast<Zelmo::Generic::IObserver<Coins>*>(&both));
  messenger.BroadcastMessage(Coins{5});
  messenger.BroadcastMessage(Level{3});
  EXPECT_EQ(coins.total, 5);  // added twice, called once
  EXPECT_EQ(both.coins, 5);
  EXPECT_EQ(both.level, 3);
  EXPECT_TRUE(messenger.RemoveObserver(&coins));
  // The first removal took the observer out entirely, although it had been added twice.
  EXPECT_FALSE(messenger.RemoveObserver(&coins));
}

}  // namespace
