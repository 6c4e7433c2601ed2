/*
 * Checks the easing curves and the Timing constructors by plain calls, with no world or animation
 * running. The curves chosen by an Easing value are compared with a table of reference points,
 * then checked at both ends and with input outside the usual range. The sine and elastic curves
 * are called through function pointers and have a table of their own. Each table is walked by a
 * loop that leaves a trace, so a failure names its curve and its t.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tween/Easing.h"
#include "tween/Timing.h"

namespace {
using namespace Zelmo::Tween;

// Expected values computed in double precision from the textbook forms of the curves (which are
// written differently from the factored forms in the code).
struct CurveRow {
  Easing easing;
  // The input is a float, as the curves take it, while the expected value stays a double, so the
  // reference adds no float rounding of its own.
  std::vector<std::pair<float, double>> points;  // (t, f(t))
};

const std::vector<CurveRow> kCurves = {
    {Easing::Linear,
     {{0.0, 0},
      {0.1, 0.1},
      {0.25, 0.25},
      {0.3, 0.3},
      {0.45, 0.45},
      {0.5, 0.5},
      {0.6, 0.6},
      {0.8, 0.8},
      {0.9, 0.9},
      {0.97, 0.97},
      {1.0, 1}}},
    {Easing::InQuad,
     {{0.0, 0},
      {0.1, 0.01},
      {0.25, 0.0625},
      {0.3, 0.09},
      {0.45, 0.2025},
      {0.5, 0.25},
      {0.6, 0.36},
      {0.8, 0.64},
      {0.9, 0.81},
      {0.97, 0.9409},
      {1.0, 1}}},
    {Easing::OutQuad,
     {{0.0, 0},
      {0.1, 0.19},
      {0.25, 0.4375},
      {0.3, 0.51},
      {0.45, 0.6975},
      {0.5, 0.75},
      {0.6, 0.84},
      {0.8, 0.96},
      {0.9, 0.99},
      {0.97, 0.9991},
      {1.0, 1}}},
    {Easing::InOutQuad,
     {{0.0, 0},
      {0.1, 0.02},
      {0.25, 0.125},
      {0.3, 0.18},
      {0.45, 0.405},
      {0.5, 0.5},
      {0.6, 0.68},
      {0.8, 0.92},
      {0.9, 0.98},
      {0.97, 0.9982},
      {1.0, 1}}},
    {Easing::InCubic,
     {{0.0, 0},
      {0.1, 0.001},
      {0.25, 0.015625},
      {0.3, 0.027},
      {0.45, 0.091125},
      {0.5, 0.125},
      {0.6, 0.216},
      {0.8, 0.512},
      {0.9, 0.729},
      {0.97, 0.912673},
      {1.0, 1}}},
    {Easing::OutCubic,
     {{0.0, 0},
      {0.1, 0.271},
      {0.25, 0.578125},
      {0.3, 0.657},
      {0.45, 0.833625},
      {0.5, 0.875},
      {0.6, 0.936},
      {0.8, 0.992},
      {0.9, 0.999},
      {0.97, 0.999973},
      {1.0, 1}}},
    {Easing::InOutCubic,
     {{0.0, 0},
      {0.1, 0.004},
      {0.25, 0.0625},
      {0.3, 0.108},
      {0.45, 0.3645},
      {0.5, 0.5},
      {0.6, 0.744},
      {0.8, 0.968},
      {0.9, 0.996},
      {0.97, 0.999892},
      {1.0, 1}}},
    {Easing::InQuart,
     {{0.0, 0},
      {0.1, 0.0001},
      {0.25, 0.00390625},
      {0.3, 0.0081},
      {0.45, 0.04100625},
      {0.5, 0.0625},
      {0.6, 0.1296},
      {0.8, 0.4096},
      {0.9, 0.6561},
      {0.97, 0.88529281},
      {1.0, 1}}},
    {Easing::OutQuart,
     {{0.0, 0},
      {0.1, 0.3439},
      {0.25, 0.68359375},
      {0.3, 0.7599},
      {0.45, 0.90849375},
      {0.5, 0.9375},
      {0.6, 0.9744},
      {0.8, 0.9984},
      {0.9, 0.9999},
      {0.97, 0.99999919},
      {1.0, 1}}},
    {Easing::InOutQuart,
     {{0.0, 0},
      {0.1, 0.0008},
      {0.25, 0.03125},
      {0.3, 0.0648},
      {0.45, 0.32805},
      {0.5, 0.5},
      {0.6, 0.7952},
      {0.8, 0.9872},
      {0.9, 0.9992},
      {0.97, 0.99999352},
      {1.0, 1}}},
    {Easing::InQuint,
     {{0.0, 0},
      {0.1, 1e-05},
      {0.25, 0.0009765625},
      {0.3, 0.00243},
      {0.45, 0.0184528125},
      {0.5, 0.03125},
      {0.6, 0.07776},
      {0.8, 0.32768},
      {0.9, 0.59049},
      {0.97, 0.858734026},
      {1.0, 1}}},
    {Easing::OutQuint,
     {{0.0, 0},
      {0.1, 0.40951},
      {0.25, 0.762695312},
      {0.3, 0.83193},
      {0.45, 0.949671562},
      {0.5, 0.96875},
      {0.6, 0.98976},
      {0.8, 0.99968},
      {0.9, 0.99999},
      {0.97, 0.999999976},
      {1.0, 1}}},
    {Easing::InOutQuint,
     {{0.0, 0},
      {0.1, 0.00016},
      {0.25, 0.015625},
      {0.3, 0.03888},
      {0.45, 0.295245},
      {0.5, 0.5},
      {0.6, 0.83616},
      {0.8, 0.99488},
      {0.9, 0.99984},
      {0.97, 0.999999611},
      {1.0, 1}}},
    {Easing::InExpo,
     {{0.0, 0},
      {0.1, 0.001953125},
      {0.25, 0.00552427173},
      {0.3, 0.0078125},
      {0.45, 0.0220970869},
      {0.5, 0.03125},
      {0.6, 0.0625},
      {0.8, 0.25},
      {0.9, 0.5},
      {0.97, 0.812252396},
      {1.0, 1}}},
    {Easing::OutExpo,
     {{0.0, 0},
      {0.1, 0.5},
      {0.25, 0.823223305},
      {0.3, 0.875},
      {0.45, 0.955805826},
      {0.5, 0.96875},
      {0.6, 0.984375},
      {0.8, 0.99609375},
      {0.9, 0.998046875},
      {0.97, 0.998797711},
      {1.0, 1}}},
    {Easing::InOutExpo,
     {{0.0, 0},
      {0.1, 0.001953125},
      {0.25, 0.015625},
      {0.3, 0.03125},
      {0.45, 0.25},
      {0.5, 0.5},
      {0.6, 0.875},
      {0.8, 0.9921875},
      {0.9, 0.998046875},
      {0.97, 0.999259904},
      {1.0, 1}}},
    {Easing::InCirc,
     {{0.0, 0},
      {0.1, 0.00501256289},
      {0.25, 0.0317541634},
      {0.3, 0.0460607986},
      {0.45, 0.106971445},
      {0.5, 0.133974596},
      {0.6, 0.2},
      {0.8, 0.4},
      {0.9, 0.564110106},
      {0.97, 0.756895084},
      {1.0, 1}}},
    {Easing::OutCirc,
     {{0.0, 0},
      {0.1, 0.435889894},
      {0.25, 0.661437828},
      {0.3, 0.714142843},
      {0.45, 0.835164654},
      {0.5, 0.866025404},
      {0.6, 0.916515139},
      {0.8, 0.979795897},
      {0.9, 0.994987437},
      {0.97, 0.999549899},
      {1.0, 1}}},
    {Easing::InOutCirc,
     {{0.0, 0},
      {0.1, 0.0101020514},
      {0.25, 0.0669872981},
      {0.3, 0.1},
      {0.45, 0.282055053},
      {0.5, 0.5},
      {0.6, 0.8},
      {0.8, 0.958257569},
      {0.9, 0.989897949},
      {0.97, 0.999099189},
      {1.0, 1}}},
    {Easing::InBounce,
     {{0.0, 0},
      {0.1, 0.011875},
      {0.25, 0.02734375},
      {0.3, 0.069375},
      {0.45, 0.24984375},
      {0.5, 0.234375},
      {0.6, 0.09},
      {0.8, 0.6975},
      {0.9, 0.924375},
      {0.97, 0.99319375},
      {1.0, 1}}},
    {Easing::OutBounce,
     {{0.0, 0},
      {0.1, 0.075625},
      {0.25, 0.47265625},
      {0.3, 0.680625},
      {0.45, 0.81890625},
      {0.5, 0.765625},
      {0.6, 0.7725},
      {0.8, 0.94},
      {0.9, 0.988125},
      {0.97, 0.98618125},
      {1.0, 1}}},
    {Easing::InOutBounce,
     {{0.0, 0},
      {0.1, 0.03},
      {0.25, 0.1171875},
      {0.3, 0.045},
      {0.45, 0.4621875},
      {0.5, 0.5},
      {0.6, 0.65125},
      {0.8, 0.88625},
      {0.9, 0.97},
      {0.97, 0.9929875},
      {1.0, 1}}},
    {Easing::InBack,
     {{0.0, 0},
      {0.1, -0.01431422},
      {0.25, -0.0641365625},
      {0.3, -0.08019954},
      {0.45, -0.0983884725},
      {0.5, -0.0876975},
      {0.6, -0.02902752},
      {0.8, 0.29419776},
      {0.9, 0.59117202},
      {0.97, 0.864642501},
      {1.0, 1}}},
    {Easing::OutBack,
     {{0.0, 2.22044605e-16},
      {0.1, 0.40882798},
      {0.25, 0.817409688},
      {0.3, 0.90713226},
      {0.45, 1.06525258},
      {0.5, 1.0876975},
      {0.6, 1.09935168},
      {0.8, 1.04645056},
      {0.9, 1.01431422},
      {0.97, 1.00145848},
      {1.0, 1}}},
    {Easing::InOutBack,
     {{0.0, -0},
      {0.1, -0.037518552},
      {0.25, -0.0996818437},
      {0.3, -0.078833484},
      {0.45, 0.259406165},
      {0.5, 0.5},
      {0.6, 0.910074208},
      {0.8, 1.09255566},
      {0.9, 1.03751855},
      {0.97, 1.00428259},
      {1.0, 1}}},
};

TEST(EasingTest, EveryCurveMatchesReferenceValues) {
  // Adding or removing a row means changing this count, and the upper bound of 24 in the next test
  // goes with it.
  ASSERT_EQ(kCurves.size(), 25u);
  for (const auto& row : kCurves) {
    for (auto [t, expected] : row.points) {
      // One loop checks every curve, so without the trace a failure would not say which row it
      // came from. The easing appears as its number, not its name.
      SCOPED_TRACE("easing " + std::to_string(static_cast<int>(row.easing)) + " at t=" + std::to_string(t));
      // The tolerance is absolute. Floats near 1 lie about 1e-7 apart, so 2e-6 leaves room for
      // several roundings in a curve but not for a wrong constant or branch.
      EXPECT_NEAR(CEasings::GetEasing(t, row.easing), expected, 2e-6);
    }
  }
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Goes by number instead of through kCurves, so the ends are checked for each value from 0 to 24
  // whatever the table holds.
  for (int e = 0; e <= 24; ++e) {
    SCOPED_TRACE("easing " + std::to_string(e));
    // A small tolerance is needed because a curve such as OutBack adds and subtracts its constants
    // and may miss 0 by a rounding error.
    EXPECT_NEAR(CEasings::GetEasing(0.0f, static_cast<Easing>(e)), 0.0f, 1e-6);
    EXPECT_NEAR(CEasings::GetEasing(1.0f, static_cast<Easing>(e)), 1.0f, 1e-6);
  }
  // The exponential curves reach their ends exactly, through the approximate tests.
  EXPECT_EQ(CEasings::GetEasing(0.0f, Easing::InExpo), 0.0f);
  // The plain formula 1 - 2^(-10t) stops at 1 - 1/1024, about 0.99902, when t is 1. Only a special
  // case for the end gives exactly 1, so this is EXPECT_EQ and not a near comparison.
  EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::OutExpo), 1.0f);
  // Here the bare formula would leave 2^-11, about 0.00049, at the start and fall short of 1 by
  // the same amount at the end.
  EXPECT_EQ(CEasings::GetEasing(0.0f, Easing::InOutExpo), 0.0f);
  EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::InOutExpo), 1.0f);
}

TEST(EasingTest, BranchesOvershootAndOddInput) {
  // u = 1 exactly takes the second half of an in-out curve.
  EXPECT_FLOAT_EQ(CEasings::GetEasing(0.5f, Easing::InOutQuad), 0.5f);
  // Going past the target is part of the back curves, so a caller can't count on results within 0
  // to 1: OutBack is about 1.046 at 0.8, and InBack mirrors it with about -0.046 at 0.2.
  EXPECT_GT(CEasings::GetEasing(0.8f, Easing::OutBack), 1.0f);
  EXPECT_LT(CEasings::GetEasing(0.2f, Easing::InBack), 0.0f);
  // A number that names no curve, above or below the known values, gives t back unchanged, just as
  // Linear would.
  EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(99)), 0.3f);
  EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(-1)), 0.3f);
  // Not clamped outside [0, 1].
  EXPECT_FLOAT_EQ(CEasings::GetEasing(1.2f, Easing::InQuad), 1.44f);
  // InQuad simply squared 1.2 to 1.44 above, and Linear hands a negative t straight through. A
  // caller that wants to stay within the curve has to limit t itself.
  EXPECT_FLOAT_EQ(CEasings::GetEasing(-0.5f, Easing::Linear), -0.5f);
}

struct FamilyRow {
  const char* name;
  // A plain function pointer, so a row calls its curve directly and doesn't go through GetEasing
  // or an Easing value.
  float (*curve)(float);
  std::vector<std::pair<float, double>> points;
};

// Elastic::Out at 0.15 shows the form at work: 2^-1.5 * sin(2 * pi * (0.15 - 0.1) / 0.4) + 1 =
// 0.35355 * 0.70711 + 1 = 1.25. Elastic::In and Elastic::Out meet 0 and 1 at their ends, but
// Elastic::InOut starts at -2^-11 = -0.00048828125, so anything that needs an exact start can't
// take it from this curve.
TEST(EasingTest, SineAndElasticFamiliesMatchReferenceValues) {
  // Sine from its textbook form; elastic from the period/amplitude form (period 0.4, amplitude 1).
  const std::vector<FamilyRow> rows = {
      {"Sinusoidal::In",
       &Sinusoidal::In,
       {{0.1f, 0.0123116594}, {0.3f, 0.108993476}, {0.5f, 0.292893219}, {0.75f, 0.617316568}, {0.9f, 0.843565535}}},
      {"Sinusoidal::Out",
       &Sinusoidal::Out,
       {{0.1f, 0.156434465}, {0.3f, 0.4539905}, {0.5f, 0.707106781}, {0.75f, 0.923879533}, {0.9f, 0.987688341}}},
      {"Sinusoidal::InOut",
       &Sinusoidal::InOut,
       {{0.1f, 0.0244717419}, {0.3f, 0.206107374}, {0.5f, 0.5}, {0.75f, 0.853553391}, {0.9f, 0.975528258}}},
      {"Elastic::In",
       &Elastic::In,
       {{0.0f, 0},
        {0.15f, 0.001953125},
        {0.35f, -0.0078125},
        {0.62f, 0.068279816},
        {0.75f, -0.125},
        {0.88f, -0.134507459},
        {1.0f, 1}}},
      {"Elastic::Out",
       &Elastic::Out,
       {{0.0f, 0},
        {0.15f, 1.25},
        {0.35f, 0.9375},
        {0.62f, 1.01293661},
        {0.75f, 0.99609375},
        {0.88f, 0.999306704},
        {1.0f, 1}}},
      {"Elastic::InOut",
       &Elastic::InOut,
       {{0.0f, -0.00048828125}, {0.1f, 0.001953125}, {0.3f, 0.03125}, {0.62f, 1.07664003}, {0.88f, 0.997915031}}},
  };
  for (const auto& row : rows) {
    for (auto [t, expected] : row.points) {
      // The name has to be stored in the row because a function pointer can't be printed as one.
      SCOPED_TRACE(std::string(row.name) + " at t=" + std::to_string(t));
      EXPECT_NEAR(row.curve(t), expected, 2e-6);
    }
  }
}

TEST(TimingTest, ConstructorsFillTheFieldsNotNamedWithDefaults) {
  // The type of the second argument picks the constructor: 3.0f is a delay, while the int 3 below
  // is a repeat count. Dropping the ".0f" at a call would compile and quietly change the meaning.
  Timing byDelay(1.0f, 3.0f);
  EXPECT_FLOAT_EQ(byDelay.dly, 3.0f);
  EXPECT_EQ(byDelay.repeat, 0);
  Timing byRepeat(1.0f, 3);
  EXPECT_EQ(byRepeat.repeat, 3);
  EXPECT_FLOAT_EQ(byRepeat.dly, 0.0f);
  Timing byEasing(2.0f, Easing::OutBack);
  EXPECT_EQ(byEasing.easing, Easing::OutBack);
  EXPECT_FLOAT_EQ(byEasing.dly, 0.0f);
  // All four in order: duration, delay, easing, repeat. None of them equals its default, so a
  // field the copy missed would show.
  Timing all(2.0f, 0.5f, Easing::InQuad, -1);
  Timing copy(all);
  EXPECT_FLOAT_EQ(copy.dur, 2.0f);
  EXPECT_FLOAT_EQ(copy.dly, 0.5f);
  EXPECT_EQ(copy.easing, Easing::InQuad);
  // A negative repeat is kept as given, not raised to 0.
  EXPECT_EQ(copy.repeat, -1);
  Timing three(1.5f, 0.25f, Easing::OutExpo);
  EXPECT_EQ(three.repeat, 0);
  // With a duration alone the curve falls back to Linear, so progress is even unless an easing is
  // named.
  EXPECT_EQ(Timing(4.0f).easing, Easing::Linear);
}

}  // namespace
