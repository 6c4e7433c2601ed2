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
  EXPECT_FALSE(level->cantTrash);
  EXPECT_EQ(level->timeLimit, 0);
  EXPECT_FLOAT_EQ(level->patienceSpeed.max, 0.03f);
}

}  // namespace
}  // namespace Kuv::Cook
