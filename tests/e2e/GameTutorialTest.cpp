// The level tutorials in the real game scene, played through taps on the stations: the first
// level's walk through one ice cream, the second level's candy lesson and its saved flag, the
// trash hint at a dead end, and the controller's input switch they rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "GamePlayTest.h"
#include "app/play/KCICGameTutorPanel.h"
#include "app/play/KCICGameTutorial.h"
#include "core/CameraExtensions.h"
#include "engine/Bitmap.h"
#include "engine/Collider2D.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "level/KuvCookOven.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"
#include "ui/KuvHudTutorFinger.h"

namespace {

namespace Keys = Zelmo::LocaleKeys;
using Kuv::Cook::KCFoodBeverageOrderModel;
using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;
using Kuv::Cook::KuvCookIceCreamCustomer;

// Plays the tutorials in the game scene by tapping stations and comparing, after each tap, what
// the finger and the text panel show. GameTutorial builds on GamePlayTest: WaitForCustomers and
// SendAway run frames with the bot off, so nothing but the test's own taps touches the stand, and
// the bot plays only where a whole level has to be won. Most tests overwrite a customer's order
// with SetOrder, which makes the right flavour known and has to happen before the taps that depend
// on it. Learnt lessons are flags in Data().TutorModel(), which a scene reads when it loads, so
// changing one needs a Reload. TutorLayout stands apart, shows hints directly and measures them on
// several screen sizes.
KCIceCreamOrderModel IceCream(std::vector<std::string> scoops, std::optional<std::string> topping = std::nullopt) {
  KCIceCreamOrderModel ice;
  ice.ConeId = "cone";
  ice.CreamIds = std::move(scoops);
  ice.ToppingId = std::move(topping);
  return ice;
}

// Wraps exactly one ice cream, so one right hand-over finishes the order unless drinks or cakes
// are passed too.
KCIceOrderModel Order(KCIceCreamOrderModel ice, std::vector<KCFoodBeverageOrderModel> others = {}) {
  KCIceOrderModel order;
  order.IceCreams = {std::move(ice)};
  order.FoodBeverages = std::move(others);
  return order;
}

class GameTutorial : public testing_support::GamePlayTest {
 protected:
  Kuv::Cook::IceCream::KCICGameTutorial& Tutorial() { return *Gc()->gameTutorial; }
  Kuv::KuvHudTutorFinger& Finger() { return *Tutorial().finger; }
  Kuv::Cook::IceCream::KCICGameTutorPanel& Panel() { return *Tutorial().panel; }
  Kuv::Cook::KuvCookIceCream& Built() { return *Gc()->stations.iceCream; }
  Zelmo::ZLocaleSystem& Locale() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>(); }

  // The finger points at target (hidden when none) and the panel shows the text of key (hidden
  // when none).
  void ExpectHint(const engine::Component* target, std::optional<std::string_view> key) {
    // The finger and the panel are checked separately because a hint may have a finger and no
    // text, as the steps after the candy do. An ASSERT in here leaves only this helper; the
    // calling test goes on.
    if (!target) {
      EXPECT_FALSE(Finger().Object().ActiveSelf()) << "the finger should be hidden";
    } else {
      ASSERT_TRUE(Finger().Object().ActiveSelf()) << "the finger should show at " << target->Object().Name();
      // Aim is the point the finger was asked to show, so it must match the target's position. The
      // drawn fingertip stands beside that point and is measured in TutorLayout.
      engine::Vec2 at = Finger().Aim(), want = target->Object().Position().XY();
      EXPECT_NEAR(at.x, want.x, 1e-4f) << "the finger points beside " << target->Object().Name();
      EXPECT_NEAR(at.y, want.y, 1e-4f) << "the finger points beside " << target->Object().Name();
    }
    if (!key) {
      EXPECT_FALSE(Panel().IsShowing()) << "the panel should be hidden, it says " << Panel().txt->text;
    } else {
      EXPECT_TRUE(Panel().IsShowing());
      EXPECT_EQ(Panel().txt->text, Locale().GetText(*key).value_or("?"));
    }
  }

  // Waits up to 40 s of game time without the bot and returns the customer at the front, or null
  // when too few came, which callers must check before using it. It returns at once if enough
  // customers are already there, even if one of them is about to leave.
  KuvCookIceCreamCustomer* WaitForCustomers(std::size_t count = 1) {
    if (!RunUntil([&] { return Gc()->CurActiveCustomers().size() >= count; }, 40, false)) return nullptr;
    return Gc()->CurActiveCustomers().front();
  }
  // The customer loses its patience and leaves unserved.
  void SendAway(KuvCookIceCreamCustomer& customer) {
    // A sliver of patience is left for the following frames to use up, so the customer gives up in
    // the normal course of play. The wait ends as soon as it stops ordering.
    customer.SetCurPatienceAmount(0.001f);
    ASSERT_TRUE(RunUntil([&] { return !customer.IsOrdering(); }, 10, false));
  }
  // Two taps with no wait between them throw the ice cream away. The first tap alone would hand it
  // over if a customer wanted it, so use this only when nobody does.
  void DoubleTapIceCream() {
    Tap(Built());
    Tap(Built());
  }
  // Reads the saved file, not the flags in memory. A file that cannot be opened gives an empty
  // text, so searches for a flag in it fail.
  std::string TutorFile() {
    std::ifstream in(dataDir / std::string(Kuv::Cook::IceCream::KCICSystem::TutorPath));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// --- the first level --------------------------------------------------------------------------------

TEST_F(GameTutorial, OnTheFirstLevelTheStandTakesNoTapsBeforeTheFirstCustomer) {
  Open(1);
  ASSERT_TRUE(Gc()->CurActiveCustomers().empty());
  ExpectHint(nullptr, std::nullopt);
  // Both taps must be refused. The same tap on the cone is taken once a customer has come, which
  // shows that the arrival makes the difference.
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  EXPECT_FALSE(Built().HasCone());
  EXPECT_FALSE(Built().HasCream());

  ASSERT_NE(WaitForCustomers(), nullptr);
  Tap(*Gc()->stations.iceCone);
  EXPECT_TRUE(Built().HasCone()) << "the first customer opens the stand";
}

TEST_F(GameTutorial, OnTheFirstLevelTheFingerAndTheTextsWalkThroughOneIceCream) {
  Open(1);
  KuvCookIceCreamCustomer* customer = WaitForCustomers();
  ASSERT_NE(customer, nullptr);
  // The walk makes the one ice cream the first level orders.
  ASSERT_TRUE(customer->Order().has_value());
  EXPECT_TRUE(customer->Order()->IceCreams.front().Eq(IceCream({"ice_chocolate"})));
  EXPECT_TRUE(customer->Order()->FoodBeverages.empty());

  // tap names what was tapped before this step and is used only in failure messages; target is
  // what the finger should show now and what the loop taps next. It is a function, so the station
  // is looked up when its step comes.
  struct Step {
    const char* tap;
    std::function<engine::Component*()> target;
    std::optional<std::string_view> text;
  };
  const std::vector<Step> steps = {
      {"nothing yet", [&] { return Gc()->stations.iceCone; }, Keys::TutorTapCone},
      {"the cone", [&] { return &Box("ice_chocolate"); }, Keys::TutorTapBoxChoco},
      {"the chocolate", [&] { return Gc()->stations.iceCream; }, Keys::TutorTapIceCream},
      {"the ice cream", [] { return nullptr; }, std::nullopt},
  };
  // Each round checks the hint and then taps its target, which brings on the hint of the next
  // round. The last row has no target: after the serve nothing may show, and nothing is tapped.
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("after tapping ") + step.tap);
    engine::Component* target = step.target();
    ExpectHint(target, step.text);
    if (target) {
      EXPECT_TRUE(Finger().IsTapping());
      Tap(*target);
    }
  }
  EXPECT_GT(Gc()->EarnedCoins().Value(), 0) << "the walk's ice cream was taken";
  ASSERT_NE(WaitForCustomers(), nullptr);
  // With a customer present and three more seconds run, both hints must still be hidden, so a
  // finished walk does not start over.
  Seconds(3);
  ExpectHint(nullptr, std::nullopt);
}

TEST_F(GameTutorial, AFirstCustomerLeavingUnservedBringsTheConeHintBackAndTheUsedStepsStaySilent) {
  Open(1);
  KuvCookIceCreamCustomer* first = WaitForCustomers();
  ASSERT_NE(first, nullptr);
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  ExpectHint(Gc()->stations.iceCream, Keys::TutorTapIceCream);
  SendAway(*first);
  DoubleTapIceCream();  // nobody to take it: into the trash
  ASSERT_FALSE(Built().HasCone());

  ASSERT_NE(WaitForCustomers(), nullptr);
  // The cone hint returns with the next arrival because the first customer left unserved. The
  // chocolate and ice-cream steps were already used in the first round, so the same taps now bring
  // no hint.
  ExpectHint(Gc()->stations.iceCone, Keys::TutorTapCone);
  Tap(*Gc()->stations.iceCone);
  ExpectHint(nullptr, std::nullopt);
  Tap(Box("ice_chocolate"));
  ExpectHint(nullptr, std::nullopt);
  Tap(Built());
  EXPECT_GT(Gc()->EarnedCoins().Value(), 0);
}

// The walk's cone, chocolate and serve make the first level's one order: a level 1 that offered
// another flavour, a second scoop, a topping or a drink would be led to a wrong ice cream.
TEST_F(GameTutorial, TheFirstLevelOrdersOnlyTheIceCreamItsWalkMakes) {
  Open(1);
  EXPECT_FALSE(Box("ice_chocolate").IsLocked());
  ASSERT_EQ(Gc()->CurIceCreams().size(), 1u);
  EXPECT_EQ(Gc()->CurIceCreams().front().id, "ice_chocolate");
  EXPECT_LE(Gc()->CurLevel().maxCream, 1);
  for (auto* box : Gc()->stations.toppingBoxes) EXPECT_FALSE(box->IsAvailable()) << box->id;
  EXPECT_FALSE(Gc()->HasMilkshake());
  EXPECT_FALSE(Gc()->HasCupcake());
}

// --- the candy lesson on the second level -----------------------------------------------------------

TEST_F(GameTutorial, OnTheSecondLevelOnlyTheJarTakesTapsUntilACandyIsUsed) {
  Open(2);
  // The lesson runs only while this flag is unset, and input is off from the opening of the level,
  // before any customer has come.
  ASSERT_FALSE(Data().TutorModel().hasCandyJar);
  EXPECT_FALSE(Gc()->IsInteractable);
  KuvCookIceCreamCustomer* first = WaitForCustomers();
  ASSERT_NE(first, nullptr);
  // Customers arrive at half patience during the lesson, which leaves the candy something to
  // refill. The tolerance allows for the little that drains in the frames around the arrival.
  EXPECT_NEAR(first->CurPatienceAmount(), 0.5f, 0.02f);
  // The trash check of the same arrival ran first and did not hide the candy hint.
  ExpectHint(Gc()->stations.candyJar, Keys::TutorTapCandyJar);
  Tap(*Gc()->stations.iceCone);
  EXPECT_FALSE(Built().HasCone()) << "only the jar takes taps";

  SendAway(*first);
  KuvCookIceCreamCustomer* second = WaitForCustomers();
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->CurPatienceAmount(), 0.5f, 0.02f) << "every customer before the candy";
  ExpectHint(Gc()->stations.candyJar, Keys::TutorTapCandyJar);
  // The order changes while the jar is still waiting for its tap, so the box hint that follows
  // must come from the customer's current order.
  second->SetOrder(Order(IceCream({"ice_vanilla"})));

  // One tap on the jar does it all: it uses one candy, turns input on, sets the flag in memory and
  // fills the patience from 0.5 to 1. From then on the finger guides without any text.
  const int candies = Data().Candies();
  Tap(*Gc()->stations.candyJar);
  EXPECT_TRUE(Gc()->IsInteractable);
  EXPECT_TRUE(Data().TutorModel().hasCandyJar);
  EXPECT_EQ(Data().Candies(), candies - 1);
  EXPECT_NEAR(second->CurPatienceAmount(), 1.0f, 0.02f);
  ExpectHint(Gc()->stations.iceCone, std::nullopt);
  Tap(*Gc()->stations.iceCone);
  ExpectHint(&Box("ice_vanilla"), std::nullopt);  // the flavour the customer wants
  Tap(Box("ice_vanilla"));
  ExpectHint(Gc()->stations.iceCream, std::nullopt);
  Tap(Built());
  ExpectHint(nullptr, std::nullopt);

  // The served customer stays in the list until it has left. Without this wait WaitForCustomers
  // could return it again in place of the third one.
  ASSERT_TRUE(RunUntil([&] { return Gc()->CurActiveCustomers().empty(); }, 10, false)) << "served, it leaves";
  KuvCookIceCreamCustomer* third = WaitForCustomers();
  ASSERT_NE(third, nullptr);
  EXPECT_GT(third->CurPatienceAmount(), 0.9f) << "after the candy, customers come with all their patience";
  ExpectHint(nullptr, std::nullopt);
}

// The trash check runs before the candy lesson's walk on the same change of the ice cream, and
// the walk leaves the trash hint showing at a dead end.
TEST_F(GameTutorial, AWrongScoopDuringTheCandyLessonShowsTheTrashHint) {
  Open(2);
  KuvCookIceCreamCustomer* customer = WaitForCustomers();
  ASSERT_NE(customer, nullptr);
  customer->SetOrder(Order(IceCream({"ice_chocolate"})));
  Tap(*Gc()->stations.candyJar);
  Tap(*Gc()->stations.iceCone);
  ExpectHint(&Box("ice_chocolate"), std::nullopt);
  // The only order is one chocolate scoop, so vanilla on the cone can suit nobody and the ice
  // cream has to go.
  Tap(Box("ice_vanilla"));
  ExpectHint(Gc()->stations.iceCream, Keys::TutorDoubletapToTrash);
  // A pulsing finger stands for the double tap, as opposed to the tapping one of the single-tap
  // steps.
  EXPECT_TRUE(Finger().IsPulsing());
  // After the throw no hint may show: the lesson does not lead back to the cone.
  DoubleTapIceCream();
  ExpectHint(nullptr, std::nullopt);
}

// The automatic player follows the finger to the jar at once, then plays the level to its win.
TEST_F(GameTutorial, TheCandyLessonReachesTheTutorialFileWhenTheLevelIsWon) {
  Open(2);
  ASSERT_NE(WaitForCustomers(), nullptr);
  // Three seconds are enough only if the bot uses the candy at once instead of saving it until
  // patience is low.
  ASSERT_TRUE(RunUntil([&] { return Data().TutorModel().hasCandyJar; }, 3)) << "the player waited for low patience";
  // The flag is already set in memory here while the file still holds the old value.
  EXPECT_NE(TutorFile().find("\"hasCandyJar\":false"), std::string::npos) << "not saved before the level ends";
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 400));
  // Over() is also true after a loss, so the win is checked on its own before the file is read.
  ASSERT_TRUE(Gc()->IsWin());
  EXPECT_NE(TutorFile().find("\"hasCandyJar\":true"), std::string::npos) << TutorFile();
}

TEST_F(GameTutorial, OnceTheCandyLessonIsLearntTheSecondLevelPlaysFreely) {
  Open(2);
  // The flag is changed in memory and the scene loaded again, since the lesson is chosen on
  // loading. Input is then on from the start and customers come with full patience.
  Data().TutorModel().hasCandyJar = true;
  Reload();
  EXPECT_TRUE(Gc()->IsInteractable);
  KuvCookIceCreamCustomer* customer = WaitForCustomers();
  ASSERT_NE(customer, nullptr);
  EXPECT_GT(customer->CurPatienceAmount(), 0.9f);
  ExpectHint(nullptr, std::nullopt);
  Tap(*Gc()->stations.iceCone);
  EXPECT_TRUE(Built().HasCone());
  ExpectHint(nullptr, std::nullopt);
}

// A jar without candy would hold the second level's stand shut for good.
class CandyInTheJar : public GameTutorial, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The first number is the stock before loading and the second the stock after it. A stock of 0 is
// raised to 1, and one tap takes it back to 0; a stock of 2 is left alone and the tap leaves 1.
TEST_P(CandyInTheJar, TheLessonAlwaysHasACandyToUse) {
  const auto [stored, offered] = GetParam();
  Open(2);
  Data().SetCandies(stored);
  Reload();
  auto& jar = *Gc()->stations.candyJar;
  EXPECT_TRUE(jar.Object().IsActiveInHierarchy());
  EXPECT_EQ(jar.Count(), offered);
  EXPECT_EQ(Data().Candies(), offered);
  ASSERT_NE(WaitForCustomers(), nullptr);
  Tap(jar);
  EXPECT_TRUE(Gc()->IsInteractable);
  EXPECT_EQ(Data().Candies(), offered - 1);
}

INSTANTIATE_TEST_SUITE_P(Stock, CandyInTheJar, ::testing::Values(std::pair{0, 1}, std::pair{2, 2}));

// --- the trash hint ---------------------------------------------------------------------------------

struct TrashCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits only.
  const char* name;
  int level;
  std::vector<std::string> wanted;  // each waiting customer's one scoop
  std::string built;                // the scoop put on the cone
  // Whether the trash hint should appear once the scoop is on the cone.
  bool shown;
};

class TrashHint : public GameTutorial, public ::testing::WithParamInterface<TrashCase> {};

TEST_P(TrashHint, ShowsOnlyWhenNoWaitingCustomerCanTakeTheIceCream) {
  const TrashCase& c = GetParam();
  Open(c.level);
  // As many customers as there are wanted scoops must have come, or the index into the list below
  // would run past its end.
  ASSERT_NE(WaitForCustomers(c.wanted.size()), nullptr);
  const auto customers = Gc()->CurActiveCustomers();
  for (std::size_t i = 0; i < c.wanted.size(); ++i) customers[i]->SetOrder(Order(IceCream({c.wanted[i]})));
  Tap(*Gc()->stations.iceCone);
  // A bare cone can still become any of these orders, so it is no dead end yet.
  ExpectHint(nullptr, std::nullopt);
  Tap(Box(c.built));
  // The cases without a hint stop here. A double tap would serve the customer who wants this
  // scoop, or break the rule of the level where throwing away is forbidden.
  if (!c.shown) {
    ExpectHint(nullptr, std::nullopt);
    return;
  }
  ExpectHint(Gc()->stations.iceCream, Keys::TutorDoubletapToTrash);
  EXPECT_TRUE(Finger().IsPulsing());
  EXPECT_FALSE(Finger().IsTapping());
  DoubleTapIceCream();
  EXPECT_FALSE(Built().HasCone());
  EXPECT_TRUE(Data().TutorModel().hasTrashed);
  ExpectHint(nullptr, std::nullopt);
}

// The first and last cases have the same orders and the same scoop and differ only in the level,
// so the missing hint in the last one comes from the level's no-trash rule. In the middle case one
// fitting order out of two is enough to keep the hint away.
INSTANTIATE_TEST_SUITE_P(
    DeadEnds, TrashHint,
    ::testing::Values(TrashCase{"WrongForEveryCustomer", 3, {"ice_chocolate", "ice_chocolate"}, "ice_vanilla", true},
                      TrashCase{"RightForOneCustomer", 3, {"ice_chocolate", "ice_vanilla"}, "ice_vanilla", false},
                      TrashCase{"OnANoTrashLevel", 12, {"ice_chocolate", "ice_chocolate"}, "ice_vanilla", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTutorial, TheTrashHintWaitsForACustomerAndComesBackAtTheNextDeadEnd) {
  Open(7);  // two scoops, never the same twice: two chocolates suit no order
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  Tap(Box("ice_chocolate"));
  ExpectHint(nullptr, std::nullopt);
  // Nothing changes on the cone here; the arrival alone must trigger the check of what has already
  // been built.
  ASSERT_NE(WaitForCustomers(), nullptr);
  ExpectHint(Gc()->stations.iceCream, Keys::TutorDoubletapToTrash);

  // The customer is still waiting after the throw, so building the same dead end brings the hint
  // back. Having thrown something away once does not silence it.
  DoubleTapIceCream();
  ExpectHint(nullptr, std::nullopt);
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_chocolate"));
  Tap(Box("ice_chocolate"));
  ExpectHint(Gc()->stations.iceCream, Keys::TutorDoubletapToTrash);
}

// --- what the tutorials rely on ---------------------------------------------------------------------

// Every station's tap is refused while input is off, and taken again once it is on; the candy jar
// is never refused, since the candy lesson works through it.
TEST_F(GameTutorial, TheInputSwitchHoldsEveryStationButTheCandyJar) {
  Open(20);  // toppings, milkshakes and cupcakes
  KuvCookIceCreamCustomer* customer = WaitForCustomers();
  ASSERT_NE(customer, nullptr);
  // One order holds an item for every serving station, so each hand-over can be read from its own
  // IsServed flag.
  customer->SetOrder(Order(IceCream({"ice_chocolate"}, "cherry"),
                           {KCFoodBeverageOrderModel::CreateMilkshake(1), KCFoodBeverageOrderModel::CreateCupcake(1)}));
  Tap(*Gc()->stations.oven);
  // Finds a milkshake that is ready, or null if there is none. The search runs again at every
  // call, because which ones are showing changes during play.
  auto shake = [&]() -> engine::Component* {
    for (auto* m : Gc()->stations.milkshakeArea->Milkshakes())
      if (m->Object().ActiveSelf()) return m;
    return nullptr;
  };
  auto cake = [&]() -> engine::Component* {
    for (auto* p : Gc()->stations.cupcakeArea->Products())
      if (p->IsShowing()) return p;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return shake() && cake(); }, 60, false));
  // Refills what the wait for the drink and the cake used up, so that the customer does not leave
  // before the last station has been tried.
  customer->FillMax();
  // A reference and not a copy, so that the flags read below are the live ones.
  const auto& order = *customer->Order();

  struct Station {
    const char* name;
    std::function<engine::Component*()> target;
    std::function<bool()> taken;
  };
  // The order of the rows matters: cone, flavour and topping build the ice cream that the fourth
  // row hands over.
  const std::vector<Station> stations = {
      {"cone", [&] { return Gc()->stations.iceCone; }, [&] { return Built().HasCone(); }},
      {"flavour box", [&] { return &Box("ice_chocolate"); }, [&] { return Built().HasCream(); }},
      {"topping", [&] { return &ToppingBox("cherry"); }, [&] { return Built().HasTopping(); }},
      {"ice cream", [&] { return Gc()->stations.iceCream; }, [&] { return order.IceCreams[0].IsServed; }},
      {"milkshake", shake, [&] { return order.FoodBeverages[0].IsServed; }},
      {"cupcake", cake, [&] { return order.FoodBeverages[1].IsServed; }},
  };
  // Each station gets the same tap twice, first with input off and then with it on. The second tap
  // proves that the first was refused because of the switch and not for some other reason.
  for (const Station& station : stations) {
    SCOPED_TRACE(station.name);
    Gc()->IsInteractable = false;
    Tap(*station.target());
    EXPECT_FALSE(station.taken()) << "taken while input is off";
    Seconds(0.4f);  // no double tap, and any hand-over has landed
    Gc()->IsInteractable = true;
    Tap(*station.target());
    EXPECT_TRUE(station.taken()) << "refused while input is on";
    Seconds(0.7f);
    // The jar is tried once, after the topping row. The ice cream is then complete but not handed
    // over, so the customer is still waiting and can take the candy.
    if (&station == &stations[2]) {
      Gc()->IsInteractable = false;
      const int candies = Data().Candies();
      Tap(*Gc()->stations.candyJar);
      EXPECT_EQ(Data().Candies(), candies - 1) << "the candy jar answers while input is off";
    }
  }
}

TEST_F(GameTutorial, EveryTextTheTutorialsShowIsInEveryLanguage) {
  Load(1);
  for (const auto& language : Locale().languages) {
    const auto* table = Locale().GetTable(language.id);
    ASSERT_NE(table, nullptr) << language.id;
    // The keys come from the tutorial's own list, so a text added there is checked in every
    // language without a change here.
    for (std::string_view key : Kuv::Cook::IceCream::KCICGameTutorial::TextIds()) {
      auto it = std::find_if(table->texts.begin(), table->texts.end(), [&](const auto& t) { return t.key == key; });
      ASSERT_NE(it, table->texts.end()) << language.id << " lacks " << key;
      EXPECT_FALSE(it->value.empty()) << language.id << " " << key;
    }
  }
}

// --- the hints' layout on the three screen shapes ---------------------------------------------------

struct Shape {
  const char* name;
  engine::Vec2Int screen;
};

class TutorLayout : public testing_support::GameWorldTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // The screen size goes to the base constructor, so the scene is laid out for it from the start.
  // GetParam is static and can be called this early.
  TutorLayout() : GameWorldTest(GetParam().screen) {}

  // The box round every picture drawn under an object, in world units.
  static engine::Rect PictureBounds(const engine::SceneObject& o) {
    // Stays empty until the first picture is found. Starting from a zero rectangle would stretch
    // the box to the world's origin: pictures from x 2 to 3 and 4 to 5 must give 2 to 5, not 0 to
    // 5.
    std::optional<engine::Rect> box;
    for (const auto* sr : o.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      if (!sr->sprite || !sr->Enabled()) continue;
      engine::Rect b = sr->Bounds();
      box = box ? engine::Rect::FromMinMax({std::min(box->x, b.x), std::min(box->y, b.y)},
                                           {std::max(box->Max().x, b.Max().x), std::max(box->Max().y, b.Max().y)})
                : b;
    }
    return box.value_or(engine::Rect{});
  }
  // Converts only two opposite corners, which is enough while the camera is not rotated.
  engine::Rect ScreenRectOf(engine::Rect world) {
    return engine::Rect::FromMinMax(ScreenOf({world.Min(), 0}), ScreenOf({world.Max(), 0}));
  }
  // Whether a picture shows (alpha over a quarter) at a world point.
  static bool Shows(const engine::SpriteRenderer& sr, engine::Vec2 at) {
    // Points on the left and bottom edges count as inside, points on the right and top edges do
    // not.
    const engine::Rect b = sr.Bounds();
    const engine::Bitmap* bitmap = sr.sprite ? sr.sprite->GetBitmap() : nullptr;
    if (!sr.Enabled() || !bitmap || !bitmap->Pixels() || at.x < b.x || at.y < b.y || at.x >= b.Max().x ||
        at.y >= b.Max().y)
      return false;
    // Bitmap rows run from the top down, so v is measured from the upper edge: in a picture from y
    // 0 to 2, the point y 1.5 gives 0.25, which is row 25 of 100.
    float u = (at.x - b.x) / b.w, v = (b.Max().y - at.y) / b.h;
    if (sr.flipX) u = 1 - u;
    if (sr.flipY) v = 1 - v;
    // A point right on an edge can give u or v of exactly 1, v at the bottom edge or u at the left
    // edge after a flip. The limit keeps that inside the last column or row.
    const int x = std::min(bitmap->Width() - 1, static_cast<int>(u * static_cast<float>(bitmap->Width())));
    const int y = std::min(bitmap->Height() - 1, static_cast<int>(v * static_cast<float>(bitmap->Height())));
    // Pixels take four bytes with alpha last, and 64 is a quarter of the alpha range.
    return bitmap->Pixels()[(static_cast<std::size_t>(y) * bitmap->Width() + x) * 4 + 3] > 64;
  }
  static bool AnyShows(const engine::SceneObject& o, engine::Vec2 at) {
    for (const auto* sr : o.GetComponentsInChildren<engine::SpriteRenderer>(false))
      if (Shows(*sr, at)) return true;
    return false;
  }
  static engine::Rect ScreenRectOf(const engine::RectTransform& rect) {
    auto corners = rect.ScreenCorners();
    return engine::Rect::FromMinMax(corners[0], corners[2]);
  }
  // Rectangles that only touch do not overlap: one from 0 to 2 and another from 2 to 4 are clear
  // of each other.
  static bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  // Shared edges count as inside, and an inner rectangle of no size works as a test for a single
  // point, which is how the fingertip is checked.
  static bool Inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  }
};

TEST_P(TutorLayout, TheHandStaysOnScreenAndThePanelLeavesEveryTargetClear) {
  Open(1);
  // The ice cream is put together directly on the station, without taps, so that this target has
  // pictures to measure.
  Gc()->stations.iceCream->SetConeModel(Gc()->stations.iceCone->Model());  // the ice cream as the hint shows it
  Gc()->stations.iceCream->AddCream(Box("ice_chocolate").Model());
  auto& tutorial = *Gc()->gameTutorial;
  const engine::Rect view = Zelmo::CameraExtensions::OrthoBounds(Camera());
  const std::vector<std::pair<const char*, const engine::Component*>> targets = {
      {"cone", Gc()->stations.iceCone},
      {"chocolate", &Box("ice_chocolate")},
      {"ice cream", Gc()->stations.iceCream},
      {"candy jar", Gc()->stations.candyJar}};
  for (const auto& [name, target] : targets) {
    SCOPED_TRACE(name);
    // Calls the hint directly with the same text for every target, so only the place pointed at
    // changes between rounds.
    tutorial.TapWithText(target->Object().Position().XY(), Keys::TutorTapIceCream);
    Frames(15);  // the panel in place
    EXPECT_TRUE(Inside(tutorial.finger->srFinger->Bounds(), view));
    // It points from beside: the fingertip on no picture of the target but close to it, and the
    // hand over none of the target's middle, so the child sees what to tap.
    const engine::Vec2 tip = tutorial.finger->Tip(), middle = PictureBounds(target->Object()).Center();
    EXPECT_FALSE(AnyShows(target->Object(), tip)) << "the fingertip covers it";
    const engine::Rect near = PictureBounds(target->Object());
    // The target's box is grown by half a unit on each side, hence the 1 added to its width and
    // height, and the fingertip must lie within it.
    EXPECT_TRUE(Inside({tip.x, tip.y, 0, 0}, {near.x - 0.5f, near.y - 0.5f, near.w + 1, near.h + 1}))
        << "the fingertip is far from it";
    // Tries nine points, a square of 0.6 units round the middle of the target, against the hand's
    // visible pixels, so transparent corners of its picture do no harm.
    for (float dx : {-0.3f, 0.0f, 0.3f})
      for (float dy : {-0.3f, 0.0f, 0.3f})
        EXPECT_FALSE(Shows(*tutorial.finger->srFinger, middle + engine::Vec2{dx, dy})) << "the hand covers it";
    // The panel belongs to the UI and the target to the world, so both are turned into screen
    // rectangles before they are compared.
    EXPECT_FALSE(Overlap(ScreenRectOf(*tutorial.panel->Object().GetComponent<engine::RectTransform>()),
                         ScreenRectOf(PictureBounds(target->Object()))))
        << "the panel covers it";
  }
  // Nor does it lie over any station that takes taps on the first levels.
  const engine::Rect panel = ScreenRectOf(*tutorial.panel->Object().GetComponent<engine::RectTransform>());
  world.VisitAll(false, [&](const engine::SceneObject& o) {
    // Tap areas are taken from the enabled box colliders and not from the pictures, as an area can
    // be larger than what is drawn. The panel is where the last hint, the candy jar's, left it.
    if (auto* box = o.GetComponent<engine::BoxCollider2D>(); box && box->Enabled()) {
      EXPECT_FALSE(Overlap(panel, ScreenRectOf(box->Bounds()))) << "the panel lies over " << o.Name();
    }
    return true;
  });
}

// The shapes run from about 1.33 to 2.17 times as wide as high. The last is nearly as wide in
// proportion as the second but has far fewer pixels, which tests the layout's scaling apart from
// its shape.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorLayout,
                         ::testing::Values(Shape{"Phone16x9", {1280, 720}}, Shape{"Phone19x9", {1560, 720}},
                                           Shape{"Tablet4x3", {1024, 768}}, Shape{"Phone6Inch", {844, 390}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
