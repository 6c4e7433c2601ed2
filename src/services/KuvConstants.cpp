/*
 * Loads the service settings and picks out pairs of iOS and Google addresses. Nothing is cached
 * here: each call loads the settings again, so keep the result where it is needed often.
 */
#include "services/KuvConstants.h"

#include "platform/ServiceSettings.h"

namespace Kuv {

KuvServiceSettings KuvConstants::Settings(engine::Resources& resources) {
  return platform::LoadSettings<KuvServiceSettings>(resources, SettingsPath);
}

KuvPlatformDependentString KuvConstants::RateUsUrl(engine::Resources& resources) {
  KuvServiceSettings s = Settings(resources);
  return {s.rateUsIos, s.rateUsGoogle};
}

KuvPlatformDependentString KuvConstants::MoreGamesUrl(engine::Resources& resources) {
  KuvServiceSettings s = Settings(resources);
  return {s.moreGamesIos, s.moreGamesGoogle};
}

}  // namespace Kuv
