/*
 * Checks which of several per-platform strings is returned, both for a platform passed in and for
 * the one the build runs on. Google's string answers for Other, and for the web player as long as
 * web is empty.
 */
#include <gtest/gtest.h>

#include "locale/KuvPlatformDependentString.h"

using Kuv::KuvPlatformDependentString;
using Platform = KuvPlatformDependentString::Platform;

namespace {

TEST(KuvPlatformDependentString, PicksThePlatformsString) {
  KuvPlatformDependentString urls("ios-url", "google-url", "amazon-url");
  EXPECT_EQ(urls.web, "");  // the third store's string is not kept
  struct Case {
    Platform platform;
    const char* web;
    const char* expected;
  } cases[] = {
      {Platform::IPhone, "", "ios-url"},
      {Platform::Other, "", "google-url"},
      {Platform::WebPlayer, "web-url", "web-url"},
      {Platform::WebPlayer, "", "google-url"},  // web is set by nothing: the browser gets Google's
  };
  for (const Case& c : cases) {
    // One object serves all rows, so each row sets web again, even to empty.
    urls.web = c.web;
    EXPECT_EQ(urls.Get(c.platform), c.expected) << static_cast<int>(c.platform) << " web='" << c.web << "'";
  }
}

TEST(KuvPlatformDependentString, OnThisDesktopBuildGivesGooglesString) {
  KuvPlatformDependentString urls("ios-url", "google-url");
  EXPECT_EQ(KuvPlatformDependentString::CurrentPlatform(), Platform::Other);
  EXPECT_EQ(urls.Get(), "google-url");
}

}  // namespace
