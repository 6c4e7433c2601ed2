// Opening addresses: only http, https and store links, started without a shell with the address
// as one argument.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/FileIO.h"
#include "platform/OpenAddress.h"
#include "support/TempDir.h"

namespace {

// Tests the address check and the opener separately: a table runs IsOpenableAddress over accepted
// and refused strings, then OpenAddress starts a real child process. That opener is a small shell
// script which writes its argument count and first argument to a file, and the test polls the file
// to see what arrived.
TEST(OpenAddress, AcceptsWebAndStoreAddressesOnly) {
  struct Case {
    const char* address;
    bool openable;
  };
  for (const Case& c : {Case{"https://studio.example/privacy", true}, Case{"http://studio.example", true},
                        Case{"market://details?id=example.game", true}, Case{"itms-apps://store.example/app", true},
                        Case{"HTTPS://studio.example", true}, Case{"", false}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"https:", false}, Case{"studio.example", false},
                        Case{"https://a b", false}, Case{"https://a\nb", false}, Case{"http:--help", false}}) {
    EXPECT_EQ(platform::IsOpenableAddress(c.address), c.openable) << c.address;
  }
}

TEST(OpenAddress, HandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
  testing_support::TempDir dir("open-address");
  std::filesystem::path opener = dir / "opener";
  std::filesystem::path out = dir / "args";
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  // The block above closes the stream first, so the script is complete on disk before it is made
  // executable and started.
  chmod(opener.c_str(), 0755);
  // A blank would be refused by the address check, so ${IFS} takes its place: a shell would expand
  // it and create a file named pwned.
  std::string address = "https://studio.example/?a=1&b=$(touch${IFS}pwned);touch${IFS}pwned|`touch${IFS}pwned`";
  ASSERT_TRUE(platform::OpenAddress(address, opener.string()));
  // The opener is a child process of its own: wait until it has written its arguments.
  std::string args;
  // At most 500 waits of 10 ms, about five seconds. An empty file counts as unfinished, because
  // the shell creates it before printf fills it.
  for (int i = 0; i < 500 && args.empty(); ++i) {
    args = engine::ReadFile(out).value_or("");
    if (args.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(args, "1|" + address);
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

  // Without this the last check would find the file from the first start.
  std::filesystem::remove(out);
  EXPECT_FALSE(platform::OpenAddress("", opener.string()));
  EXPECT_FALSE(platform::OpenAddress("file:///etc/passwd", opener.string()));
  // Absence cannot be polled for, so a wrongly started opener gets a fixed time to write.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(out)) << "nothing was started";
}

}  // namespace
