#pragma once
// Scene changes asked for by the app's screens. The first request wins: while a change is under
// way (the cover fading in, the steps running, the cover fading out) every other request is
// refused before it touches anything, and the cover takes every tap from the first request on.
// A scene that is not registered is reported and the screen stays usable.
#include <functional>
#include <string>

namespace Kuv {
class KuvSceneLoader;
}

namespace Kuv::Cook::IceCream {

class KTWSceneChange {
 public:
  static bool IsUnderWay(const KuvSceneLoader& loader);
  // Runs act, then loads sceneName behind the cover. False (and act not run) when refused.
  static bool Load(KuvSceneLoader* loader, const std::string& sceneName, const std::function<void()>& act = {});
  // The active scene afresh, the same way.
  static bool Restart(KuvSceneLoader* loader, const std::function<void()>& act = {});
};

}  // namespace Kuv::Cook::IceCream
