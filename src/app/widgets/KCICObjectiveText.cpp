/*
 * Turns a level's objective into a locale key, and that key into either a filled-in sentence or
 * the name of a spoken clip. Title and TitleVoice share TitleKey, so text and voice agree on
 * singular or plural. Nothing is kept between calls. Where a table lacks a text, the fallback
 * pattern still shows the value.
 */
#include "app/widgets/KCICObjectiveText.h"

#include "core/IntExt.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocale.h"

namespace Kuv::Cook::IceCream {
namespace {

// Fills in the first "{0}" only; a pattern without one comes back unchanged, with the value left
// out.
std::string Format(std::string pattern, const std::string& value) {
  if (std::size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

const char* ObjectiveKey(ServeType type) {
  switch (type) {
    case ServeType::Customers:
      return "objective_customers";
    case ServeType::Likes:
      return "objective_likes";
    // A serve type other than customers or likes takes the coins wording.
    default:
      return "objective_coins";
  }
}

// Under the rule "one", 5 customers give "objective_customers_other" and 1 gives
// "objective_customers_one". A table without "plural_rule" is read as "one".
std::string TitleKey(const KCIceCreamLevelModel& level, const Zelmo::ZLocale& locale) {
  const std::string form =
      KCICObjectiveText::PluralForm(level.serveCount, locale.GetText("plural_rule").value_or("one"));
  return std::string(ObjectiveKey(level.serveType)) + "_" + form;
}

}  // namespace

std::string KCICObjectiveText::PluralForm(int count, const std::string& rule) {
  if (rule == "none") return "other";
  if (rule == "zero_one") return count == 0 || count == 1 ? "one" : "other";
  // An unknown rule also ends here and acts as "one", so 0 takes the plural.
  return count == 1 ? "one" : "other";
}

std::string KCICObjectiveText::Title(const KCIceCreamLevelModel& level, const Zelmo::ZLocale& locale) {
  return Format(locale.GetText(TitleKey(level, locale)).value_or("{0}"), std::to_string(level.serveCount));
}

std::string KCICObjectiveText::TitleVoice(const KCIceCreamLevelModel& level, const Zelmo::ZLocale& locale) {
  return TitleKey(level, locale) + "_" + std::to_string(level.serveCount);
}

std::optional<std::string> KCICObjectiveText::SubTitleVoice(const KCIceCreamLevelModel& level) {
  if (!level.HasTimeLimit()) return std::nullopt;
  // The clip name carries raw seconds: a limit of 90 gives "objective_time_limit_90", while
  // SubTitle formats the same number for reading.
  return "objective_time_limit_" + std::to_string(level.timeLimit);
}

std::optional<std::string> KCICObjectiveText::SubTitle(const KCIceCreamLevelModel& level,
                                                       const Zelmo::ZLocale& locale) {
  if (!level.HasTimeLimit()) return std::nullopt;
  return Format(locale.GetText("objective_time_limit").value_or("{0}"),
                Zelmo::IntExt::SecToReadableTime(level.timeLimit));
}

std::string KCICObjectiveText::LevelTitle(int levelNumber, const Zelmo::ZLocale& locale) {
  return Format(locale.GetText(Zelmo::LocaleKeys::LevelTitle).value_or("LEVEL {0}"), std::to_string(levelNumber));
}

std::string KCICObjectiveText::LevelTitleShort(int levelNumber, const Zelmo::ZLocale& locale) {
  return Format(locale.GetText(Zelmo::LocaleKeys::LevelTitleShort).value_or("LV. {0}"), std::to_string(levelNumber));
}

}  // namespace Kuv::Cook::IceCream
