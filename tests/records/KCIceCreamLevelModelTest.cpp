/*
 * Loads a level record from JSON text twice, without and with an arrival interval, and checks
 * which fields take the given values and which keep their defaults.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "records/KCIceCreamLevelModel.h"

namespace Kuv::Cook {
namespace {

TEST(KCIceCreamLevelModel, ReadsServeTypeAsItsNumberAndKeepsDefaultsForMissingKeys) {
  auto level = engine::FromJson<KCIceCreamLevelModel>(
      R"({"serveType":1,"serveCount":4,"cantAngry":true,"patienceSpeed":{"min":0.02,"max":0.03},"extra":5})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->serveType, ServeType::Likes);
  EXPECT_EQ(level->serveCount, 4);
  EXPECT_TRUE(level->cantAngry);
  // The text names neither cantTrash nor timeLimit, so false and 0 here are the record's own
  // defaults.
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
