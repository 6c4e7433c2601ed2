#pragma once
// A data folder of the test's own with the desktop serializer over it, a small record and a log
// capture, for the tests of the serializers and of the records kept through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "engine/Fixture.h"
#include "storage/JsonSerializer.h"
#include "support/LogCapture.h"

namespace Zelmo::Serialization {

struct SampleRecord {
  bool on = true;
  int count = 0;
  std::vector<int> items;

  template <class V>
  void Fields(V& v) {
    v("on", on);
    v("count", count);
    v("items", items);
  }
};

class PersistentSerializerTest : public testing_support::WorldTest {
 protected:
  std::string FileText(const std::string& name) { return engine::ReadFile(dataDir / name).value_or("<missing>"); }
  void WriteFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir / name, text));
  }

  PersistentSerializer serializer{dataDir};
  testing_support::LogCapture log;
};

}  // namespace Zelmo::Serialization
