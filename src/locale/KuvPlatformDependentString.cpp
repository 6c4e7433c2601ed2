/*
 * Picks a string by platform, which the preprocessor settles at build time.
 */
#include "locale/KuvPlatformDependentString.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Kuv {

KuvPlatformDependentString::Platform KuvPlatformDependentString::CurrentPlatform() {
#if defined(__EMSCRIPTEN__)
  return Platform::WebPlayer;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  // TARGET_OS_IPHONE is also 1 for iPad builds; a Mac build falls through to Other.
  return Platform::IPhone;
#else
  return Platform::Other;
#endif
}

// Not const, because the first call stores the platform.
const std::string& KuvPlatformDependentString::Get() {
  if (!_platform) _platform = CurrentPlatform();
  return Get(*_platform);
}

const std::string& KuvPlatformDependentString::Get(Platform platform) const {
  switch (platform) {
    case Platform::IPhone:
      return ios;
    case Platform::WebPlayer:
      return web.empty() ? google : web;
    case Platform::Other:
      break;
  }
  return google;
}

}  // namespace Kuv
