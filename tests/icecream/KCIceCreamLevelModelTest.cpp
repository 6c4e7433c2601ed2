/*
 * Checks what an ice-cream level derives from its settings: the objective title, the time-limit
 * line and whether an arrival interval is set. The text tests fill a level directly, while the
 * last one parses JSON to cover the serve type's number, unknown keys and the defaults for missing
 * ones.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "icecream/KCIceCreamLevelModel.h"

namespace Kuv::Cook {
namespace {

KCIceCreamLevelModel Level(ServeType type, int count, int timeLimit = 0) {
  KCIceCreamLevelModel level;
  level.serveType = type;
  level.serveCount = count;
  level.timeLimit = timeLimit;
  return level;
}

TEST(KCIceCreamLevelModel, ObjectiveTitleByServeTypeWithThePluralRule) {
  // Counts of 2, 5 and 40 add an S and 0 does not, while the likes text has its plural built in,
  // so 1 still reads LIKES. A serve type outside the known ones, 7 here, gets the coins text.
  struct Case {
    KCIceCreamLevelModel level;
    const char* title;
  } cases[] = {
      {Level(ServeType::Likes, 3), "GET 3 LIKES"},       {Level(ServeType::Likes, 1), "GET 1 LIKES"},
      {Level(ServeType::Customers, 5), "服务5 名客户S"}, {Level(ServeType::Coins, 40), "收集 40 金币S"},
      {Level(ServeType::Coins, 0), "收集 0 金币"},       {Level(static_cast<ServeType>(7), 2), "收集 2 金币S"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.level.ObjectiveTitle(), c.title);
}

TEST(KCIceCreamLevelModel, TimeLimitReadsAsMinutesAndSeconds) {
  // 90 seconds split into 1 minute and 30 seconds. At 120 the seconds part drops out but the space
  // after "2m" stays; below a minute the minutes part drops out. Zero and negative limits mean no
  // limit and give no text.
  struct Case {
    int seconds;
    std::optional<std::string> info;
  } cases[] = {
      {90, "限制时间 1m 30s"}, {120, "限制时间 2m "}, {45, "限制时间 45s"}, {0, std::nullopt}, {-5, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto level = Level(ServeType::Customers, 1, c.seconds);
    EXPECT_EQ(level.HasTimeLimit(), c.info.has_value()) << c.seconds;
    EXPECT_EQ(level.TimeLimitInfo(), c.info) << c.seconds;
    EXPECT_EQ(level.ObjectiveSubTitle(), c.info) << c.seconds;
  }
}

TEST(KCIceCreamLevelModel, ReadsServeTypeAsItsNumberAndKeepsDefaultsForMissingKeys) {
  auto level = engine::FromJson<KCIceCreamLevelModel>(
      R"({"serveType":1,"serveCount":4,"cantAngry":true,"patienceSpeed":{"min":0.02,"max":0.03},"extra":5})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->serveType, ServeType::Likes);
  EXPECT_EQ(level->serveCount, 4);
  EXPECT_TRUE(level->cantAngry);
  EXPECT_FALSE(level->cantTrash);
  EXPECT_EQ(level->timeLimit, 0);
  EXPECT_FLOAT_EQ(level->patienceSpeed.max, 0.03f);
  EXPECT_FALSE(level->HasArrivalInterval()) << "a file without the key keeps the call-ups of before";

  auto paced = engine::FromJson<KCIceCreamLevelModel>(R"({"serveCount":6,"timeLimit":90,"arrivalInterval":9.5})");
  ASSERT_TRUE(paced);
  EXPECT_TRUE(paced->HasArrivalInterval());
  EXPECT_FLOAT_EQ(paced->arrivalInterval, 9.5f);
}

}  // namespace
}  // namespace Kuv::Cook
