// Every text a child hears has its recording in every language of the tables: the plain lines and
// the objective banner's title and time limit for each level of the configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/play/KCICGameTutorial.h"
#include "app/widgets/KCICObjectiveText.h"
#include "core/ZEngine.h"
#include "engine/Fixture.h"
#include "engine/Resources.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"
#include "records/KuvCookIceCreamGameConfig.h"

namespace {

using Kuv::Cook::IceCream::KCICObjectiveText;

// Checks that a recording can be found for what the game speaks, by building clip names as the
// game does and resolving them among the resources. The fixture starts an engine with the locale
// system, and tests switch its language before asking for a title clip, whose name depends on it.
// The tutorial test checks only membership in the Voiced list; the first test ties that list to
// actual files.
class VoiceClips : public testing_support::WorldTest {
 protected:
  VoiceClips() {
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({Zelmo::ZLocaleSystem::MakePrefab()}));
    locale = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>();
  }
  bool Recorded(const std::string& lang, const std::string& clip) {
    // In "en", the clip "objective_time_limit_90" is sought as voice/en/objective_time_limit_90
    // with the wav extension.
    return world.GetResources().Resolve("voice/" + lang + "/" + clip, {"wav"}).has_value();
  }
  Zelmo::ZLocaleSystem* locale = nullptr;
};

TEST_F(VoiceClips, EveryVoicedTextHasItsClipInEveryLanguage) {
  auto config = Kuv::Cook::KuvCookIceCreamGameConfig::Load(world.GetResources(),
                                                           Kuv::Cook::KuvCookIceCreamGameConfig::DefaultPath);
  ASSERT_TRUE(config.has_value());
  // With no levels the loop below would pass without checking a single title.
  ASSERT_FALSE(config->levels.empty());
  ASSERT_EQ(locale->languages.size(), 6u);
  for (const auto& language : locale->languages) {
    locale->SelectedLang().Next(language.id);
    for (std::string_view key : Zelmo::LocaleKeys::Voiced)
      EXPECT_TRUE(Recorded(language.id, std::string(key))) << language.id << " lacks " << key;
    for (std::size_t i = 0; i < config->levels.size(); ++i) {
      const auto& level = config->levels[i];
      std::string title = KCICObjectiveText::TitleVoice(level, *locale);
      EXPECT_TRUE(Recorded(language.id, title)) << language.id << " lacks " << title << " of level " << i + 1;
      // Takes no locale, so the clip name is the same in each language; levels without a time
      // limit give none.
      if (auto sub = KCICObjectiveText::SubTitleVoice(level)) {
        EXPECT_TRUE(Recorded(language.id, *sub)) << language.id << " lacks " << *sub << " of level " << i + 1;
      }
    }
  }
}

// What the tutorials show is what is recorded for them.
TEST_F(VoiceClips, EveryTutorialTextIsVoiced) {
  for (std::string_view id : Kuv::Cook::IceCream::KCICGameTutorial::TextIds())
    EXPECT_NE(std::find(Zelmo::LocaleKeys::Voiced.begin(), Zelmo::LocaleKeys::Voiced.end(), id),
              Zelmo::LocaleKeys::Voiced.end())
        << id;
}

// The clip's name follows the table's plural rule, as the banner's text does.
TEST_F(VoiceClips, TheTitleClipIsNamedByTheTextsKeyAndValue) {
  Kuv::Cook::KCIceCreamLevelModel level;
  level.serveType = Kuv::Cook::ServeType::Likes;
  level.serveCount = 1;
  struct Case {
    const char* lang;
    const char* clip;
  };
  // The same count of 1 is singular in English but takes the "other" form in Chinese, and the clip
  // name follows.
  for (auto [lang, clip] : {Case{"en", "objective_likes_one_1"}, Case{"zh", "objective_likes_other_1"}}) {
    locale->SelectedLang().Next(lang);
    EXPECT_EQ(KCICObjectiveText::TitleVoice(level, *locale), clip) << lang;
  }
  EXPECT_FALSE(KCICObjectiveText::SubTitleVoice(level).has_value());
  level.timeLimit = 90;
  // The name carries the raw seconds, 90, not minutes and seconds.
  EXPECT_EQ(KCICObjectiveText::SubTitleVoice(level), "objective_time_limit_90");
}

}  // namespace
