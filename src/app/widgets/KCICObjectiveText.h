#pragma once
// A level's objective as the player reads it, in the player's language: "Serve 5 customers",
// "Get 1 like", and "Time limit 1m 30s" for a timed level. The formats, written in the case each
// language wants, and each language's plural rule live in the locale tables.
#include <optional>
#include <string>

#include "records/KCIceCreamLevelModel.h"

namespace Zelmo {
class ZLocale;
}

namespace Kuv::Cook::IceCream {

struct KCICObjectiveText {
  // From "objective_{customers|likes|coins}_{one|other}".
  static std::string Title(const KCIceCreamLevelModel& level, const Zelmo::ZLocale& locale);
  // From "objective_time_limit"; none without a time limit.
  static std::optional<std::string> SubTitle(const KCIceCreamLevelModel& level, const Zelmo::ZLocale& locale);
  // The names of the spoken clips of Title and SubTitle (tools/voice makes one per value the level
  // configuration reaches): the text's key and its value, "objective_customers_other_5".
  static std::string TitleVoice(const KCIceCreamLevelModel& level, const Zelmo::ZLocale& locale);
  static std::optional<std::string> SubTitleVoice(const KCIceCreamLevelModel& level);
  // "one" or "other" for a count under the table's "plural_rule": "one" (1 is singular),
  // "zero_one" (0 and 1 are) or "none" (no singular form).
  static std::string PluralForm(int count, const std::string& rule);
  // "LEVEL 3" on the banner and "LV. 3" on the plaque, from "level_title" and "level_title_short".
  static std::string LevelTitle(int levelNumber, const Zelmo::ZLocale& locale);
  static std::string LevelTitleShort(int levelNumber, const Zelmo::ZLocale& locale);
};

}  // namespace Kuv::Cook::IceCream
