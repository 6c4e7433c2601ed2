/*
 * Puts checks in front of scene loads and restarts: a request is accepted first, then act runs,
 * then the loader starts, so a refused request never runs act.
 */
#include "app/widgets/KTWSceneChange.h"

#include "core/Print.h"
#include "core/ZCoreExt.h"
#include "engine/World.h"
#include "ui/KuvSceneLoader.h"

namespace Kuv::Cook::IceCream {

bool KTWSceneChange::IsUnderWay(const KuvSceneLoader& loader) { return loader.IsBusy() || loader.IsFading(); }

bool KTWSceneChange::Load(KuvSceneLoader* loader, const std::string& sceneName, const std::function<void()>& act) {
  if (!loader || IsUnderWay(*loader)) return false;
  // Tested before act, whose effects could not be taken back if the scene turned out to be
  // missing.
  if (!loader->GetWorld().HasScene(sceneName)) {
    Zelmo::Print::Warn("No scene named '" + sceneName + "' is registered; staying here");
    return false;
  }
  if (act) act();
  Zelmo::Core::ZCoreExt::LoadScene(*loader, sceneName);
  return true;
}

bool KTWSceneChange::Restart(KuvSceneLoader* loader, const std::function<void()>& act) {
  if (!loader || IsUnderWay(*loader)) return false;
  if (act) act();
  Zelmo::Core::ZCoreExt::RestartScene(*loader);
  return true;
}

}  // namespace Kuv::Cook::IceCream
