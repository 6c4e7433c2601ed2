#pragma once
// The addresses the app opens or fetches, all settings (config/services): the app's own review
// page, the maker's developer page, the promotion server, the privacy policy, the more-games
// apps, and the program that opens addresses on the desktop.
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "locale/KuvPlatformDependentString.h"

namespace Kuv {

struct KuvMoreGamesAppSetting {
  std::string id, desc, sprite, iosUrl, googleUrl, webUrl;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("desc", desc);
    v("sprite", sprite);
    v("iosUrl", iosUrl);
    v("googleUrl", googleUrl);
    v("webUrl", webUrl);
  }
};

struct KuvServiceSettings {
  std::string rateUsIos, rateUsGoogle;
  std::string moreGamesIos, moreGamesGoogle;
  std::string privacyPolicy;
  std::string promotionBaseUrl;  // empty: no promotion download
  std::string promotionModelName = "promo.json";
  float promotionRetrySeconds = 60;
  std::string opener = "xdg-open";
  std::vector<KuvMoreGamesAppSetting> moreGamesApps;
  template <class V>
  void Fields(V& v) {
    v("rateUsIos", rateUsIos);
    v("rateUsGoogle", rateUsGoogle);
    v("moreGamesIos", moreGamesIos);
    v("moreGamesGoogle", moreGamesGoogle);
    v("privacyPolicy", privacyPolicy);
    v("promotionBaseUrl", promotionBaseUrl);
    v("promotionModelName", promotionModelName);
    v("promotionRetrySeconds", promotionRetrySeconds);
    v("opener", opener);
    v("moreGamesApps", moreGamesApps);
  }
};

class KuvConstants {
 public:
  static constexpr const char* SettingsPath = "config/services";
  static KuvServiceSettings Settings(engine::Resources& resources);
  static KuvPlatformDependentString RateUsUrl(engine::Resources& resources);
  static KuvPlatformDependentString MoreGamesUrl(engine::Resources& resources);
};

}  // namespace Kuv
