// The settings system over the packed assets and a data folder of the test's own: its file, its
// view's toggles and language buttons (tapped through the engine's input path), and the one truth
// for sound, the sound settings.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "audio/AudioTestFixture.h"
#include "locale/ZLocaleSystem.h"
#include "services/KuvParentalGate.h"
#include "services/KuvStoreSystem.h"
#include "services/ServicesWorld.h"
#include "settings/KuvSettings.h"
#include "settings/KuvSettingsView.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Kuv::KuvSettings;
using Zelmo::Audio::SoundKind;
using Zelmo::Audio::SoundSettings;

// A store that only counts the restores asked of it.
class CountingStore : public Zelmo::Monetization::KuvStoreSystem {
 public:
  int restores = 0;
  std::vector<Zelmo::Monetization::StoreProductData> StoreProducts() const override { return {}; }
  bool GrantPurchase(platform::purchasing::Product&) override { return false; }
  void InitSystem() override {}
  void RestorePurchase() override { ++restores; }
  void Show(bool) override {}
};

// Gives an empty string for a file that cannot be opened, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class KuvSettingsTest : public ::testing::Test {
 protected:
  testing_support::TempDir dataDir{"settings"};
  std::unique_ptr<services_test::ServicesWorld> w;

  // The settings file is read during the start, so a test that wants a saved one calls
  // WriteSettings before Boot.
  void Boot() {
    w = std::make_unique<services_test::ServicesWorld>(
        dataDir, std::vector<engine::Prefab>{SoundSettings::MakePrefab(),
                                             Zelmo::ZLocaleSystem::MakePrefab(),
                                             services_test::AudioTemplate(),
                                             Kuv::KuvParentalGate::MakePrefab(),
                                             {"Store", [](engine::SceneObject& o) { o.AddComponent<CountingStore>(); }},
                                             KuvSettings::MakePrefab()});
  }
  // The stream is a temporary and closes at the end of the statement, so the text is written out
  // before a following Boot reads it.
  void WriteSettings(const std::string& text) {
    std::filesystem::create_directories(dataDir.Path());
    std::ofstream(dataDir / KuvSettings::SaveFile) << text;
  }
  std::string SavedSettings() { return ReadFile(dataDir / KuvSettings::SaveFile); }
  KuvSettings& Settings() { return *w->System<KuvSettings>(); }
  SoundSettings& Sound() { return *w->System<SoundSettings>(); }
  Kuv::KuvSettingsView& View() { return *Settings().view; }
  // The run lets the opening animation finish; until then a Hide would be ignored, as the last
  // test shows.
  void Open() {
    Settings().Show();
    w->Run(0.4f);
  }
  // Closing is also what saves, so tests look for changed settings in the file after this and not
  // after a tap.
  void Close() {
    Settings().Hide();
    w->Run(0.4f);
  }
};

TEST_F(KuvSettingsTest, AFirstStartWritesTheDefaults) {
  Boot();
  EXPECT_EQ(SavedSettings(), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})");
  EXPECT_FALSE(View().Object().ActiveSelf()) << "the view starts hidden";
}

TEST_F(KuvSettingsTest, TheSavedLanguageIsSelectedAndAnUnreadableFileIsSetAside) {
  WriteSettings(R"({"sfxOn":true,"bgmOn":true,"lang":"fr"})");
  Boot();
  EXPECT_EQ(w->System<Zelmo::ZLocaleSystem>()->SelectedLang().Value(), "fr");
  w.reset();

  testing_support::LogCapture log;
  log.ExpectError("settings.json");
  WriteSettings("{\"sfxOn\": tru");
  Boot();
  EXPECT_EQ(Settings().Language(), "en");
  EXPECT_EQ(SavedSettings(), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})");
  int asides = 0;
  // The name of the set-aside file is not fixed here beyond its prefix. The trailing dot leaves
  // settings.json itself out but takes in any other companion of it, so a count of one means that
  // nothing but the kept copy lies beside the fresh file.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path()))
    if (entry.path().filename().string().starts_with("settings.json.")) {
      ++asides;
      EXPECT_EQ(ReadFile(entry.path()), "{\"sfxOn\": tru") << "the unreadable file is kept whole";
    }
  EXPECT_EQ(asides, 1);
}

TEST_F(KuvSettingsTest, TheSwitchesFollowTheSoundSettingsAndFeedThem) {
  Boot();
  // Changed from outside while the view is still hidden: both the settings and the button have to
  // follow at once, with no Run between.
  Sound().IsOn(SoundKind::Music).Next(false);
  EXPECT_FALSE(Settings().IsBgmOn());
  EXPECT_FALSE(View().btnBgm->IsOn().Value());

  int sfxChanges = 0;
  // Added after the music change, so the count of one belongs to the tap on Sound.
  Settings().OnChangeSfx.Add([&](bool) { ++sfxChanges; });
  Open();
  ASSERT_TRUE(w->Tap("Sound"));
  EXPECT_FALSE(Sound().IsOn(SoundKind::Effects).Value()) << "the sound settings are the one truth";
  EXPECT_FALSE(View().btnSfx->IsOn().Value());
  EXPECT_EQ(sfxChanges, 1);

  EXPECT_EQ(SavedSettings(), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})") << "written when the view closes";
  Close();
  EXPECT_EQ(SavedSettings(), R"({"sfxOn":false,"bgmOn":false,"lang":"en"})");
}

// The mark on a button and the chosen language are separate: taps one, two and three leave fr
// checked, unchecked and checked, while the language stays fr from the first tap on and is what
// gets saved.
TEST_F(KuvSettingsTest, ASecondTapOnTheSelectedLanguageUnchecksItAndAThirdChecksItAgain) {
  Boot();
  Open();
  // The function has to return a reference, so an unknown id is recorded as a failure and the
  // first button is returned in its place.
  auto languageButton = [&](const std::string& id) -> Kuv::KuvSettingsBtnLanguage& {
    for (auto* button : View().Languages())
      if (button->id == id) return *button;
    ADD_FAILURE() << "no button " << id;
    return *View().Languages().front();
  };
  ASSERT_TRUE(w->Tap("Lang_fr"));
  EXPECT_EQ(w->System<Zelmo::ZLocaleSystem>()->SelectedLang().Value(), "fr");
  EXPECT_TRUE(languageButton("fr").IsSelected().Value());
  EXPECT_FALSE(languageButton("en").IsSelected().Value());

  ASSERT_TRUE(w->Tap("Lang_fr"));
  EXPECT_FALSE(languageButton("fr").IsSelected().Value());
  EXPECT_EQ(Settings().Language(), "fr") << "unchecking chooses nothing";
  ASSERT_TRUE(w->Tap("Lang_fr"));
  EXPECT_TRUE(languageButton("fr").IsSelected().Value());
  Close();
  EXPECT_EQ(SavedSettings(), R"({"sfxOn":true,"bgmOn":true,"lang":"fr"})");
}

// The tap on Restore reaches the store directly, with no gate between; the tap on Privacy brings
// up the gate.
TEST_F(KuvSettingsTest, RestoreGoesToTheStoreAndThePrivacyPageAsksTheGrownUpsFirst) {
  Boot();
  Open();
  ASSERT_TRUE(w->Tap("Restore"));
  EXPECT_EQ(w->System<CountingStore>()->restores, 1);
  ASSERT_TRUE(w->Tap("Privacy"));
  EXPECT_TRUE(w->System<Kuv::KuvParentalGate>()->IsShowing());
}

// Hide comes 0.1 s into the opening animation and is dropped, not queued: 0.5 s after Show the
// view is still active.
TEST_F(KuvSettingsTest, ShowingWhileItAnimatesIsIgnored) {
  Boot();
  int starts = 0;
  View().OnStartShow.Add([&](bool) { ++starts; });
  Settings().Show();
  w->Run(0.1f);
  Settings().Hide();
  EXPECT_EQ(starts, 1);
  w->Run(0.4f);
  EXPECT_TRUE(View().Object().ActiveSelf());
}

}  // namespace
