/*
 * Checks that two sounds whose names differ only in case, "tap" and "Tap", load from separate
 * files, one by one and as a folder, and keep their own names.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "audio/AudioClips.h"

namespace {

using namespace Zelmo::Audio;

class SoundFilesTest : public testing_support::AudioSystemsTest {};

TEST_F(SoundFilesTest, NamesDifferingOnlyInCaseComeFromFilesNamedApart) {
  // The fixture's tap.wav lasts 0.3 s, so the 0.5 s length tells which file "Tap" came from.
  testing_support::WriteWav(assetDir / "audio/sfx/tap_menu.wav", 0.5f);
  ClipPtr tap = LoadClip(world, "audio/sfx", "tap");
  ClipPtr menuTap = LoadClip(world, "audio/sfx", "Tap");
  ASSERT_TRUE(tap && menuTap);
  EXPECT_EQ(tap->Name(), "tap");
  EXPECT_EQ(menuTap->Name(), "Tap") << "the clip carries the sound's name, not its file's";
  EXPECT_FLOAT_EQ(tap->Length(), 0.3f);
  EXPECT_FLOAT_EQ(menuTap->Length(), 0.5f);

  std::vector<std::string> names;
  for (const auto& [name, clip] : LoadFolder(world, "audio/sfx")) names.push_back(name + "=" + clip->Name());
  // Byte order puts the capital first: "Tap", "pop", "tap".
  EXPECT_EQ(names, (std::vector<std::string>{"Tap=Tap", "pop=pop", "tap=tap"}));

  for (const char* name : {"tap", "Tap", "pop", "talk_hi"}) EXPECT_EQ(SoundNameOfFile(SoundFileName(name)), name);
}

}  // namespace
