/*
 * Checks the small helpers for numbers, texts, colours, lists and maps, mostly through tables of
 * inputs and expected results. Where a helper draws random numbers, a ScriptedRandom stands in for
 * the generator as long as it is in scope: it hands out the numbers given to it and records the
 * ranges it was asked for. Tests without a script check only what holds for any draw, such as the
 * sorted contents of a shuffled text. Many cases pin down behaviour at the edges, such as ties,
 * empty input and bounds, which callers may depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ColorExt.h"
#include "core/DictionaryExt.h"
#include "core/FloatExt.h"
#include "core/IntExt.h"
#include "core/ListExt.h"
#include "core/MathExtensions.h"
#include "core/ScriptedRandom.h"
#include "core/StringExt.h"

using testing_support::ScriptedRandom;
using namespace Zelmo;

namespace {

// The upper bound is left out of the draw unless the two are neighbours: (3, 4) asks for [3, 5)
// and can give 4, while (3, 5) asks for the same range and never gives 5. Bounds in the wrong
// order are swapped first.
TEST(MathExtensions, RandomBetweenAsksForTheRightHalfOpenRange) {
  struct Case {
    int min, max;
    std::pair<int, int> asked;  // the [min, max) handed to the generator
  };
  const Case cases[] = {{3, 4, {3, 5}}, {3, 5, {3, 5}}, {5, 3, {3, 5}}, {-2, 2, {-2, 2}}};
  for (const Case& c : cases) {
    // A new script for each case keeps the recorded ranges to this one call.
    ScriptedRandom random;
    MathExtensions::RandomBetween(c.min, c.max);
    ASSERT_EQ(random.ranges.size(), 1u);
    EXPECT_EQ(random.ranges[0], c.asked) << "RandomBetween(" << c.min << ", " << c.max << ")";
  }
  ScriptedRandom random;
  // Equal bounds leave nothing to choose, so the value comes back without a draw.
  EXPECT_EQ(MathExtensions::RandomBetween(3, 3), 3);
  EXPECT_TRUE(random.ranges.empty());
}

TEST(MathExtensions, UnseededRandomBetweenCoversBothEndsOnlyForNeighbours) {
  std::set<int> neighbours, wider;
  // Each value comes up about half the time, so 400 draws all but rule out missing one by chance.
  for (int i = 0; i < 400; ++i) {
    neighbours.insert(MathExtensions::RandomBetween(3, 4));
    wider.insert(MathExtensions::RandomBetween(3, 5));
  }
  EXPECT_EQ(neighbours, (std::set<int>{3, 4}));
  EXPECT_EQ(wider, (std::set<int>{3, 4}));
}

TEST(MathExtensions, UniqueValuesSkipRepeatsAndExceptionsAndNeverHang) {
  {
    ScriptedRandom random;
    // The second 2 is dropped as a repeat and the 1 as an exception, which leaves 2, 0 and 3 in
    // the order drawn. The block ends the script before the unscripted calls below.
    random.Ints({2, 2, 1, 0, 3});
    EXPECT_EQ(MathExtensions::GetUniqueRandomValue(0, 4, 3, {1}), (std::vector<int>{2, 0, 3}));
  }
  // Only two values exist besides the exception: asking for four ends with those two.
  std::vector<int> two = MathExtensions::GetUniqueRandomValue(0, 3, 4, {1});
  std::sort(two.begin(), two.end());
  EXPECT_EQ(two, (std::vector<int>{0, 2}));
  // The array form keeps the length asked for even when there are too few values, so its length
  // does not tell how many were found.
  EXPECT_EQ(MathExtensions::GetUniqueRandomValueArr(0, 3, 4, {1}).size(), 4u);
}

TEST(StringExt, ComparesIdsTheStandardWay) {
  // The standard comparison drops outer spaces and case but keeps inner spaces; IsEqual ignores
  // case alone.
  EXPECT_TRUE(StringExt::CompareStandard("  Mint ", "mint"));
  EXPECT_FALSE(StringExt::CompareStandard("mint", "min t"));
  EXPECT_TRUE(StringExt::IsEqual("XYZ", "xyz"));
  EXPECT_FALSE(StringExt::IsEqual("xyz ", "xyz"));
  EXPECT_TRUE(StringExt::EqualsMulti("Cone", {"cup", " cone"}));
  EXPECT_EQ(StringExt::Standardize(""), "");
}

// Lengths are counted in characters and not bytes: two Chinese characters take six bytes in UTF-8,
// yet a limit of 2 keeps both whole.
TEST(StringExt, TextTransformations) {
  struct Case {
    std::string actual, expected;
  };
  // Some results are easy to get wrong. Ellipsis adds its dots as soon as the text reaches the
  // limit, even if nothing is cut. Capitalize keeps the empty piece between two separators.
  // RemoveDigit trims outer spaces only when it found a digit. ReplaceAll takes its second
  // argument as a set of single characters, not as one text.
  const Case cases[] = {
      {StringExt::Ellipsis("uvwxyz", 3), "uvw..."},
      {StringExt::Ellipsis("xyz", 3), "xyz..."},
      {StringExt::Ellipsis("xy", 3), "xy"},
      {StringExt::Ellipsis("巧克力冰淇淋", 2), "巧克..."},
      {StringExt::Last("cone"), "e"},
      {StringExt::Last("冰淇淋"), "淋"},
      {StringExt::Last(""), ""},
      {StringExt::Capitalize("ice_cream_cone", '_', " "), "Ice Cream Cone"},
      {StringExt::Capitalize("a__b", '_', "-"), "A--B"},
      {StringExt::ToUnderscoreLower("Ice Cream"), "ice_cream"},
      {StringExt::RemoveDigit(" level 12 "), "level"},
      {StringExt::RemoveDigit(" level "), " level "},
      {StringExt::RemoveNonLetters(" a-b c! "), "ab c"},
      {StringExt::RemoveNonDigit("lvl 1-2"), "12"},
      {StringExt::FirstSplit("a/b/c", '/'), "a"},
      {StringExt::LastSplit("a/b/c", '/'), "c"},
      {StringExt::ReplaceAll("a+b=c", "+=", ""), "abc"},
      {StringExt::Flatten({"a", "b"}, ", "), "a, b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringExt, ExtractNumbersReadsAllDigitsAsOneNumber) {
  // Everything that is not a digit is skipped, so 1 and 2 join into 12. The answer -1 stands both
  // for no digits and for a number too large for an int.
  EXPECT_EQ(StringExt::ExtractNumbers("level_1_2"), 12);
  EXPECT_EQ(StringExt::ExtractNumbers("none"), -1);
  EXPECT_EQ(StringExt::ExtractNumbers("99999999999"), -1);  // too long for a number
}

TEST(StringExt, RandomTextsKeepTheirCharacters) {
  std::string shuffled = StringExt::Shuffle("cream");
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, "acemr");
  // Both pieces are two letters long, so the space is at index 2 whichever comes first.
  EXPECT_EQ(StringExt::SplitAndShuffle("ab cd", ' ').find(' '), 2u);
  // Exactly three stars means that no position is picked twice.
  EXPECT_EQ(StringExt::CountChar(StringExt::ReplaceRandom("abcdef", 3, '*'), '*'), 3);
  std::string guid = StringExt::ShortGuid();
  EXPECT_EQ(guid.find_first_of("/+="), std::string::npos);
  EXPECT_GE(guid.size(), 18u);
  std::string letter = StringExt::GetRandomLetter();
  EXPECT_TRUE(letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z');
}

TEST(IntExt, ClockTexts) {
  struct Case {
    int sec;
    std::string clock, readable;
  };
  // Hours are dropped: 3725 s is 1 h 2 min 5 s and reads like 125 s. The readable form leaves out
  // parts that are zero, which leaves a space after whole minutes and an empty text for 0.
  const Case cases[] = {{125, "2:05", "2m 5s"}, {3725, "2:05", "2m 5s"}, {59, "0:59", "59s"}, {60, "1:00", "1m "},
                        {120, "2:00", "2m "},   {45, "0:45", "45s"},     {0, "0:00", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(IntExt::SecToClockDigit(c.sec), c.clock) << c.sec;
    EXPECT_EQ(IntExt::SecToReadableTime(c.sec), c.readable) << c.sec;
  }
}

TEST(IntExt, PowersNearestAndRanges) {
  // The result is strictly below the input, so 8 gives 4; for 1 and 2 it is 0.
  EXPECT_EQ(IntExt::PrevPowerOfTwo(1), 0);
  EXPECT_EQ(IntExt::PrevPowerOfTwo(2), 0);
  EXPECT_EQ(IntExt::PrevPowerOfTwo(3), 2);
  EXPECT_EQ(IntExt::PrevPowerOfTwo(8), 4);
  EXPECT_EQ(IntExt::PrevPowerOfTwo(9), 8);
  EXPECT_TRUE(IntExt::IsPowerOfTwo(16));
  EXPECT_FALSE(IntExt::IsPowerOfTwo(0));
  EXPECT_EQ(IntExt::GetNearestPointi(5, {1, 4, 6, 9}), 4);  // tie: the earlier
  // The upper bound belongs to the range for ints but not for floats.
  EXPECT_TRUE(IntExt::IsWithin(5, 1, 5));
  EXPECT_FALSE(FloatExt::IsWithin(5, 1, 5));
  // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
  EXPECT_TRUE(IntExt::IsOdd(-3));
}

TEST(IntExt, WeightedIndexFollowsTheRunningSum) {
  struct Case {
    std::vector<int> weights;
    int drawn;  // RandomBetween(0, total)
    int expected;
  };
  // The index is the first whose running sum exceeds the number drawn. Weights {1, 3} have the
  // sums 1 and 4, so 0 picks index 0, and 1 to 3 pick index 1. A weight of 0 is passed over, as in
  // {0, 2}, but if all are 0 the answer is index 0.
  const Case cases[] = {{{1, 3}, 0, 0}, {{1, 3}, 1, 1}, {{1, 3}, 3, 1}, {{0, 0}, 0, 0}, {{0, 2}, 0, 1}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.Ints({c.drawn});
    EXPECT_EQ(IntExt::GetRandomIdxByWeights(c.weights), c.expected) << "drawn " << c.drawn;
  }
}

TEST(FloatExt, AnglesAndRounding) {
  EXPECT_FLOAT_EQ(FloatExt::WrapAngle(190), -170);
  // Only angles above 180 are brought down; those below -180 stay as they are.
  EXPECT_FLOAT_EQ(FloatExt::WrapAngle(-190), -190);
  EXPECT_FLOAT_EQ(FloatExt::WrapAngle(540), 180);
  EXPECT_FLOAT_EQ(FloatExt::NormalizeAngle(-90), 270);
  EXPECT_NEAR(FloatExt::AngleBetween(0, -1), 270, 1e-3);
  // The direction is 0 degrees and the offset makes it -90, which is reported as 270.
  EXPECT_NEAR(FloatExt::AngleBetween(1, 0, -90), 270, 1e-3);
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, and 0.125 to 0.12.
  EXPECT_FLOAT_EQ(FloatExt::Round(2.5f, 0), 2);
  EXPECT_FLOAT_EQ(FloatExt::Round(3.5f, 0), 4);
  EXPECT_FLOAT_EQ(FloatExt::Round(0.125f, 2), 0.12f);
  // Three items of width 1 without gaps, centred on 0, have their centres at -1, 0 and 1.
  EXPECT_FLOAT_EQ(FloatExt::FirstHorizontalCenterX(3, 1, 0), -1);
  EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{4}), (engine::Vec2{4, 0}));
}

TEST(ColorExt, HexTexts) {
  engine::Color red = ColorExt::HexToColor("#FF000080");
  EXPECT_FLOAT_EQ(red.r, 1);
  // The last pair of digits is the alpha, hex 80 being 128; a text without it, as below, is
  // opaque.
  EXPECT_FLOAT_EQ(red.a, 128 / 255.0f);
  engine::Color green = ColorExt::HexToColor("0x00FF00");
  EXPECT_EQ(green, (engine::Color{0, 1, 0, 1}));
  // Half of 255 is 127.5, which is rounded up to 128, or 80 in hex.
  EXPECT_EQ(ColorExt::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF");
  EXPECT_EQ(ColorExt::HexToColor("#nothex"), engine::Color::White());
  EXPECT_EQ(ColorExt::HexToColor("12"), engine::Color::White());
}

TEST(ColorExt, MixingKeepsAlphaInTheBlend) {
  // The blend runs towards opaque black, so alpha rises as the colour darkens, and an amount above
  // 1 counts as 1.
  EXPECT_EQ(ColorExt::Darken({1, 1, 1, 0}, 2), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(ColorExt::Lighten({0, 0, 0, 0}, 0.5f), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // Each channel, alpha included, is the plain average, so a fully transparent blue still colours
  // the result.
  EXPECT_EQ(ColorExt::CombineColors({{1, 0, 0, 1}, {0, 0, 1, 0}}), (engine::Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_TRUE(ColorExt::IsTransparent({1, 1, 1, 0.001f}));
}

TEST(ListExt, PicksAndShuffles) {
  std::vector<int> two{1, 2};
  // Asking for more than there is gives each item once; a negative count gives none.
  std::vector<int> picked = ListExt::PickRandoms(two, 3);
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, two);
  EXPECT_TRUE(ListExt::PickRandoms(two, -1).empty());
  EXPECT_EQ(ListExt::PickRandom(std::vector<int*>{}), nullptr);

  ScriptedRandom random;
  random.Ints({0, 0});
  std::vector<char> letters{'a', 'b', 'c'};
  // The letters go from a b c to c b a and then to b c a. The last remaining item needs no draw,
  // hence two ranges for three letters.
  ListExt::Shuffle(letters);  // m=3 swaps 2 with 0, m=2 swaps 1 with 0
  EXPECT_EQ(letters, (std::vector<char>{'b', 'c', 'a'}));
  EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}}));
}

TEST(ListExt, LookupsAndEdits) {
  std::vector<int> list{1, 2, 3, 4};
  // The removed items are returned and the others keep their order in the list.
  EXPECT_EQ(ListExt::RemoveWhere(list, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
  EXPECT_EQ(list, (std::vector<int>{1, 3}));
  // An index past the end, or no list at all, gives the default value of the type.
  EXPECT_EQ(ListExt::TryGet(list, 5), 0);
  EXPECT_EQ(ListExt::TryGet<int>(nullptr, 0), 0);
  EXPECT_TRUE(ListExt::IsEmpty<int>(nullptr));
  EXPECT_TRUE(ListExt::IsLastIdx(list, 1));
  EXPECT_FALSE(ListExt::AddIfNotExist(list, 3, [](int v) { return v == 3; }));
  int duplicate = -1;
  // The scan meets the second 6 before the second 5, so 6 is reported although 5 comes first in
  // the list.
  EXPECT_TRUE(ListExt::HasDuplicate(std::vector<int>{5, 6, 6, 5}, duplicate));
  EXPECT_EQ(duplicate, 6);
  EXPECT_TRUE(ListExt::IsContain(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}, false));
  EXPECT_FALSE(ListExt::IsContain(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}, true));
  EXPECT_EQ(ListExt::Flatten(std::vector<int>{1, 2}, ';'), "1;2");

  std::vector<std::string> seen;
  std::vector<int> loop{7, 8, 9};
  // The flags follow the position in the list and not the order of the visit: 9 is visited first
  // but carries the flag for last.
  ListExt::LoopReverse(loop, [&](int v, int i, bool first, bool last) {
    seen.push_back(std::to_string(v) + std::to_string(i) + (first ? "F" : "") + (last ? "L" : ""));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"92L", "81", "70F"}));
}

TEST(DictionaryExt, IteratesWithARunningIndex) {
  std::map<std::string, int> prices{{"cone", 2}, {"cup", 3}};
  std::string out;
  // A std::map is walked in key order, so "cone" has index 0 and gives 2 * 10 + 0 = 20, and "cup"
  // has index 1 and gives 31.
  DictionaryExt::Iterate(prices, [&](const std::string& k, int v, int i) { out += k + std::to_string(v * 10 + i); });
  EXPECT_EQ(out, "cone20cup31");
}

}  // namespace
