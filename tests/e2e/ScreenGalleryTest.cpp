// Pictures of the grown-ups' screens for a person to look at: the gate (open and shut), the
// settings with the parents' corner, the store, the clear panel with the advert's offer, the fail
// panel, the pause screen and the break screen, in every language at the four screen sizes we
// check. Skipped unless ICECREAM_GALLERY names a folder for the PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "HeadlessShowcase.h"
#include "app/menu/KTWMenuController.h"
#include "app/play/KCICBreakTime.h"
#include "app/play/KCICEndingClear.h"
#include "app/play/KCICGameController.h"
#include "app/play/KCICScreenEnd.h"
#include "app/settings/KCICSettings.h"
#include "app/store/KCICStore.h"
#include "autoplay/AutoPlayer.h"
#include "core/ZEngine.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICComfort.h"
#include "services/KuvParentalGate.h"
#include "support/TempDir.h"

namespace {

using namespace Kuv::Cook::IceCream;

// Stops at the first object that carries a T: the callback returns false once found is set, which
// ends the visit. Gives null when no object has one, so a caller that may run before or without
// the component must check the result, as EndingShownAWhile does.
template <class T>
T* Find(engine::World& world) {
  T* found = nullptr;
  world.VisitAll(true, [&](const engine::SceneObject& o) {
    if (auto* c = o.GetComponent<T>()) found = c;
    return found == nullptr;
  });
  return found;
}

// Ready once a level's end screen has stood for 150 frames (its buttons are in).
bool EndingShownAWhile(engine::World& world, long) {
  // The count is static, so it is shared by the clear and fail shots and outlives a single run. A
  // frame without an ending sets it back to 0, so the early frames of the next run wipe what the
  // last one left.
  static int shownFor = 0;
  auto* gc = Find<KCICGameController>(world);
  const bool shown = gc && gc->screenEnd && gc->screenEnd->Ending();
  shownFor = shown ? shownFor + 1 : 0;
  return shownFor > 150;
}

// One screen to picture. ready is script and test in one: it acts on exact frame numbers, for
// example opening the store at frame 60, and returns true some frames later, once what it opened
// has had time to come in.
struct Shot {
  const char* name;
  const char* scene;
  bool autoplay;
  // Called every frame; true once the picture is ready.
  std::function<bool(engine::World&, long frame)> ready;
};

const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"gate", "Menu", false,
       [](engine::World&, long frame) {
         auto* gate = Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvParentalGate>();
         if (frame == 60) gate->Ask([] {});
         return frame > 70;
       }},
      {"gate_shut", "Menu", false,
       [](engine::World&, long frame) {
         auto* gate = Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvParentalGate>();
         if (frame == 60) gate->Ask([] {});
         // Frames 61, 62 and 63 press one digit each, taken from index 0, 1 and 2 of the question.
         // Every press is one too high, wrapped at ten (4 gives 5, 9 gives 0), so none matches the
         // digit asked for.
         if (frame > 60 && frame < 64) gate->Press((gate->Current().digits[frame - 61] + 1) % 10);
         return frame > 70;
       }},
      {"store", "Menu", false,
       [](engine::World&, long frame) {
         if (frame == 60) Zelmo::Core::ZEngine::Instance()->GetSystem<KCICStore>()->Show(true);
         return frame > 120;
       }},
      {"settings", "Menu", false,
       [](engine::World& world, long frame) {
         if (frame == 60) Find<KTWMenuController>(world)->popSettings->Show();
         return frame > 100;
       }},
      {"parents", "Menu", false,
       [](engine::World& world, long frame) {
         auto* gate = Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvParentalGate>();
         if (frame == 60) Find<KTWMenuController>(world)->OpenParentsCorner();
         // The same three frames as in gate_shut, but with the right digits, so the gate lets the
         // corner open.
         if (frame > 60 && frame < 64) gate->Press(gate->Current().digits[frame - 61]);
         return frame > 110;
       }},
      {"break", "Menu", false,
       [](engine::World&, long frame) {
         auto* comfort = Zelmo::Core::ZEngine::Instance()->GetSystem<KCICComfort>();
         if (frame == 30) {
           // With the reminder at 15 minutes, booking 15 * 60 = 900 seconds on the local day
           // reaches the limit without playing that long.
           comfort->ReminderMinutes().Next(15);
           comfort->AddPlayTime(15 * 60, KCICBreakTime::LocalDay());
         }
         return frame > 60;
       }},
      {"clear", "Game", true, EndingShownAWhile},
      {"fail", "Game", false, EndingShownAWhile},
      {"pause", "Game", false,
       [](engine::World& world, long frame) {
         if (frame == 200) Find<KCICGameController>(world)->Pause();
         return frame > 240;
       }},
  };
  return shots;
}

TEST(ScreenGallery, PicturesOfTheGrownUpsScreens) {
  const char* folder = std::getenv("ICECREAM_GALLERY");
  if (!folder) GTEST_SKIP() << "set ICECREAM_GALLERY to a folder to take the pictures";
  const char* only = std::getenv("ICECREAM_GALLERY_ONLY");
  for (const Shot& shot : Shots()) {
    if (only && std::string(only) != shot.name) continue;
    // Four sizes in six languages make 24 runs a shot. Each run opens the program anew on its own
    // empty data folder, so no progress or language choice carries over into the next picture.
    for (engine::Vec2Int size : {engine::Vec2Int{1280, 720}, {1560, 720}, {1024, 768}, {844, 390}})
      for (const char* lang : {"en", "de", "fr", "es", "pt", "zh"}) {
        testing_support::TempDir dir{"gallery"};
        engine::AppSettings settings;
        settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
        settings.options.headless = true;
        // Only an upper bound: the run normally ends much sooner, when ready returns true and Stop
        // is called.
        settings.options.frames = 20000;
        settings.options.dataDir = dir / "data";
        settings.options.scene = shot.scene;
        settings.options.window = size;
        auto app = engine::SdlApp::Open(settings);
        ASSERT_NE(app, nullptr);
        const int level = std::string(shot.name) == "fail" ? 19 : 1;  // 19: waiting loses it
        scenes::RegisterScenes(app->GetWorld(), level);
        ASSERT_TRUE(app->GetWorld().LoadSceneImmediate(shot.scene));
        // Declared after app, so it is destroyed first, while the world it was given still exists.
        std::unique_ptr<autoplay::AutoPlayer> player;
        if (shot.autoplay) {
          autoplay::AutoPlayer::Options options;
          options.singleLevel = true;
          player = std::make_unique<autoplay::AutoPlayer>(app->GetWorld(), options);
        }
        app->Run([&](engine::World& world, long frame) {
          if (frame == 1)
            Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>()->SelectedLang().Next(lang);
          // The player plays the level and stops at its end, before it taps a button.
          auto* gc = Find<KCICGameController>(world);
          // Play starts at frame 2, after the language is chosen. Without a game controller in the
          // world the condition still holds, so the player keeps stepping until one exists and
          // reports the level's end.
          if (player && frame > 1 && !(gc && gc->IsGameCompleteOrOver())) player->Step();
          if (shot.ready(world, frame)) app->Stop();
        });
        // For example gate_en_1280x720.png; shot, language and size together keep the names from
        // colliding.
        const std::string file = std::string(folder) + "/" + shot.name + "_" + lang + "_" + std::to_string(size.x) +
                                 "x" + std::to_string(size.y) + ".png";
        // A picture that cannot be saved is reported and the gallery goes on, whereas a program or
        // scene that fails to open ends the whole test.
        EXPECT_TRUE(app->SaveScreenshot(file)) << file;
      }
  }
}

}  // namespace
