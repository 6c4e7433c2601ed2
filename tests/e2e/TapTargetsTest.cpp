// Every tap target of every screen measures at least 9 mm on a 6-inch phone: 55 px at 844 x 390.
// The hit areas are found the way a finger finds them, by ray casts over the whole screen, each
// point going to the object the input would press; a target partly covered by another counts only
// where it takes the taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "app/menu/KTWMenuController.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/play/KCICScreenEnd.h"
#include "app/play/KCICScreenPause.h"
#include "app/settings/KCICSettings.h"
#include "app/store/KCICStore.h"
#include "core/ZEngine.h"
#include "engine/Pointer.h"
#include "engine/Raycast.h"
#include "scenes/Menu.h"
#include "services/KuvParentalGate.h"
#include "settings/KuvSettings.h"

namespace {

using namespace Kuv::Cook::IceCream;

constexpr engine::Vec2Int kPhone{844, 390};
constexpr float kSmallest = 55;  // 9 mm at about 6.1 px a millimetre
constexpr int kStep = 6;         // screen pixels between the points of the coarse pass

// The object a press at a point goes to, as the input finds it: the hit, or the first of its
// parents that handles a press or a click.
const engine::SceneObject* PressedAt(engine::World& world, engine::Vec2 p) {
  for (engine::SceneObject* o = engine::Raycast(world, p); o; o = o->Parent())
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
      engine::Component* c = o->ComponentAt(i);
      if (c->IsActiveAndEnabled() &&
          (dynamic_cast<engine::IPointerDownHandler*>(c) || dynamic_cast<engine::IPointerClickHandler*>(c)))
        return o;
    }
  return nullptr;
}

struct Area {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // the outermost pixels that reach the target
  float Width() const { return x1 - x0 + 1; }
  float Height() const { return y1 - y0 + 1; }
};

// The box of the pixels that reach each target: a coarse pass over the screen finds the targets,
// then each edge is followed out pixel by pixel through the target's middle.
std::map<const engine::SceneObject*, Area> HitAreas(engine::World& world) {
  std::map<const engine::SceneObject*, Area> areas;
  for (int y = kStep / 2; y < kPhone.y; y += kStep)
    for (int x = kStep / 2; x < kPhone.x; x += kStep) {
      const engine::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
      if (const engine::SceneObject* target = PressedAt(world, p)) {
        Area& a = areas[target];
        a.x0 = std::min(a.x0, p.x), a.y0 = std::min(a.y0, p.y), a.x1 = std::max(a.x1, p.x), a.y1 = std::max(a.y1, p.y);
      }
    }
  for (auto& [target, a] : areas) {
    const float midX = (a.x0 + a.x1) / 2, midY = (a.y0 + a.y1) / 2;
    auto reaches = [&](float x, float y) { return PressedAt(world, {x, y}) == target; };
    for (int i = 0; i < kStep && reaches(a.x0 - 1, midY); ++i) a.x0 -= 1;
    for (int i = 0; i < kStep && reaches(a.x1 + 1, midY); ++i) a.x1 += 1;
    for (int i = 0; i < kStep && reaches(midX, a.y0 - 1); ++i) a.y0 -= 1;
    for (int i = 0; i < kStep && reaches(midX, a.y1 + 1); ++i) a.y1 += 1;
  }
  return areas;
}

std::string PathOf(const engine::SceneObject& o) {
  std::string path = o.Name();
  for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// One screen as a child sees it: every target on it is large enough.
struct Smallest {
  std::string screen, target;
  float px = 1e9f;
};
Smallest g_smallest;

// Only the targets under `within` (a path prefix) when given.
void ExpectLargeTargets(engine::World& world, const std::string& screen, std::size_t atLeast,
                        const std::string& within = "") {
  SCOPED_TRACE(screen);
  auto areas = HitAreas(world);
  std::erase_if(areas, [&](const auto& entry) { return PathOf(*entry.first).rfind(within, 0) != 0; });
  EXPECT_GE(areas.size(), atLeast) << "the screen shows fewer targets than it has";
  for (const auto& [target, area] : areas) {
    const float smaller = std::min(area.Width(), area.Height());
    EXPECT_GE(smaller, kSmallest) << PathOf(*target) << " takes taps over " << area.Width() << " x " << area.Height()
                                  << " px";
    if (smaller < g_smallest.px) g_smallest = {screen, PathOf(*target), smaller};
  }
}

class TapTargets : public testing_support::GameWorldTest {
 protected:
  TapTargets() : GameWorldTest(kPhone) {}
  static void TearDownTestSuite() {
    std::printf("smallest tap target at 844 x 390: %.0f px (%s, %s)\n", g_smallest.px, g_smallest.screen.c_str(),
                g_smallest.target.c_str());
  }
  template <class T>
  T& System() {
    return *Zelmo::Core::ZEngine::Instance()->GetSystem<T>();
  }
  void OpenMenu() {
    scenes::RegisterScenes(world);
    ASSERT_TRUE(world.LoadSceneImmediate(scenes::kMenu));
    Seconds(4);  // the title and the play button have come in
  }
  KTWMenuController& Menu() { return *world.FindComponent<KTWMenuController>(true); }
};

TEST_F(TapTargets, EveryMenuScreen) {
  OpenMenu();
  ExpectLargeTargets(world, "menu", 4);
  KTWMenuPopInfo& pop = *Menu().popInfo;
  pop.Show();
  Seconds(0.4f);
  for (const char* tab : {"levels", "kitchen", "ingredients"}) {
    pop.SelectTabItem(tab);
    Seconds(0.4f);
    ExpectLargeTargets(world, std::string("pop-up, ") + tab, 5);
  }
  pop.Hide();
  Seconds(0.6f);
  KCICSettings& settings = *Menu().popSettings;
  settings.Show();
  Seconds(0.6f);
  ExpectLargeTargets(world, "settings", 4);
  settings.ShowLanguages();
  Seconds(0.5f);
  ExpectLargeTargets(world, "languages", 8);
  System<Kuv::KuvSettings>().Hide();
  Seconds(0.5f);
  settings.Hide();
  Seconds(0.6f);
  System<KCICStore>().Show(true);
  Seconds(0.6f);
  ExpectLargeTargets(world, "store", 4);
  System<Kuv::KuvParentalGate>().Ask({});
  Seconds(0.5f);
  ExpectLargeTargets(world, "grown-ups' gate", 3);
}

TEST_F(TapTargets, EveryGameScreen) {
  Open(20);  // the milkshake maker and the oven stand with the counter
  ExpectLargeTargets(world, "game", 12);
  Gc()->Pause();
  Seconds(0.6f);
  ExpectLargeTargets(world, "pause", 3);
  Gc()->screenPause->Show(false);
  Seconds(0.6f);

  struct Ending {
    const char* name;
    KCICEndingStat stat;
  };
  Kuv::Cook::KuvCookEndingWinStatus win;
  win.IsWin = true, win.MaxServeValue = 5, win.CurServeValue = 5, win.EarnedCoins = 40;
  Kuv::Cook::KuvCookEndingLoseStatus lose;
  lose.MaxServeValue = 5, lose.Reason = "!", lose.Violation = Kuv::Cook::ViolationType::Angry;
  for (const Ending& ending : {Ending{"clear", win}, Ending{"fail", lose}}) {
    Reload();
    Gc()->screenEnd->Show(ending.stat);
    Seconds(6);  // the picture, the counts and then the buttons
    // The stand still shows beside the panel; it refuses play and only answers with its sound.
    ExpectLargeTargets(world, std::string("end screen, ") + ending.name, 2, "EndCanvas/");
  }
}

}  // namespace
