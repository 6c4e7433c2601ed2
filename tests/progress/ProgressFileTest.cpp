// The player's progress as the serializers keep it: a stored value that falls back to its default
// is set aside first, and the rules of a save hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/ProgressModel.h"
#include "storage/SerializerFixture.h"

namespace Zelmo::Serialization {
namespace {
namespace fs = std::filesystem;

struct FallbackCase {
  const char* name;
  const char* text;
};

TEST_F(PersistentSerializerTest, AValueThatFallsBackToItsDefaultIsKeptInACopyFirst) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  using Kuv::Cook::IceCream::ProgressModel;
  const FallbackCase cases[] = {
      {"coins as text", R"({"c":"4321","levels":[{"isUnlocked":true},{"isUnlocked":true}]})"},
      {"levels as an object", R"({"c":4321,"levels":{"0":{"isUnlocked":true}}})"},
      {"coins beyond an int", R"({"c":3000000000})"},
      {"a kitchenware index beyond an int",
       R"({"progIceCream":{"kitchenware":[{"id":"cone","lvl":{"idx":99999999999}}]}})"},
      // Every progress field is required: a file without one lost part of a child's progress.
      {"coins as true", R"({"a":false,"c":true,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                        R"("levels":[{"isUnlocked":true}]})"},
      {"no coins", R"({"a":false,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                   R"("levels":[{"isUnlocked":true}]})"},
      {"no levels", R"({"a":false,"c":5,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3}})"},
      {"upgrades and candies as an unknown object",
       R"({"a":false,"c":5,"progIceCream":{"x":1},"levels":[{"isUnlocked":true}]})"},
      {"a level without its flag", R"({"a":false,"c":5,"progIceCream":{"kitchenware":[],"ingredients":[],)"
                                   R"("candyCount":3},"levels":[{"isUnlocked":true},{}]})"},
      // The rules of a save: the first level open, counts never negative.
      {"every level locked", R"({"a":false,"c":5,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                             R"("levels":[{"isUnlocked":false},{"isUnlocked":false}]})"},
      {"coins below zero", R"({"a":false,"c":-5,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                           R"("levels":[{"isUnlocked":true}]})"},
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("ktw.json", c.text);
    auto loaded = serializer.Load<ProgressModel>("ktw.json");
    ASSERT_TRUE(loaded) << "the fields that could be read are used";
    EXPECT_TRUE(loaded->levels.empty() || loaded->levels.front().isUnlocked) << "the first level is always open";
    EXPECT_GE(loaded->c, 0);
    EXPECT_GE(loaded->progIceCream.candyCount, 0);
    EXPECT_EQ(FileText("ktw.json.corrupt-1"), c.text) << "the original is kept before anything is saved";
    ASSERT_TRUE(serializer.Save(*loaded, "ktw.json"));
    EXPECT_EQ(FileText("ktw.json.corrupt-1"), c.text);
    fs::remove(dataDir / "ktw.json.corrupt-1");
  }
  WriteFile("r.json", R"({"count":12,"later":[1]})");
  EXPECT_EQ(serializer.Load<SampleRecord>("r.json")->count, 12);
  EXPECT_FALSE(fs::exists(dataDir / "r.json.corrupt-1")) << "unknown keys, and missing ones not required, lose nothing";
}

}  // namespace
}  // namespace Zelmo::Serialization
