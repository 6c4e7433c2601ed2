#pragma once
// One string per store platform (an address, a product id), of which Get() returns the one for
// the platform the app runs on: the iPhone's, the web player's, or Google's for Android and
// every other platform.
#include <optional>
#include <string>

namespace Kuv {

class KuvPlatformDependentString {
 public:
  enum class Platform { IPhone, WebPlayer, Other };

  // The platform this build runs on.
  static Platform CurrentPlatform();

  KuvPlatformDependentString() = default;
  // The third store's string is accepted for the callers' sake and not kept: nothing sets `web`.
  KuvPlatformDependentString(std::string iosValue, std::string googleValue, const std::string& thirdStore = {})
      : ios(std::move(iosValue)), google(std::move(googleValue)) {
    (void)thirdStore;
  }

  std::string ios;
  std::string google;
  std::string web;

  // The string for the running platform (the platform is read once, on first use).
  const std::string& Get();
  // The string for a given platform. On the web player an unset `web` gives `google`, so the
  // browser still gets an address.
  const std::string& Get(Platform platform) const;

 private:
  std::optional<Platform> _platform;
};

}  // namespace Kuv
