#pragma once
// When a finished play may show an interstitial advert: never during the first run of the app on
// a device, and never sooner than a set interval after the last one (or after the app started).
// The first run is known by a small file of its own in the persistent data folder; the interval
// is a setting (config/ad_pacing).
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

class KCICInterstitialPacing {
 public:
  static constexpr const char* RunsFile = "ads-pacing.json";

  static constexpr const char* SettingsPath = "config/ad_pacing";

  float minSecondsBetween = 180;

  // Reads the setting, counts this run and starts the interval at the world's unscaled clock.
  void Start(engine::World& world);
  bool MayShow(double now) const;
  // Called when an interstitial was shown at `now`.
  void Shown(double now) { _lastShown = now; }
  bool IsFirstRun() const { return _isFirstRun; }

 private:
  bool _isFirstRun = true;
  double _lastShown = 0;
};

}  // namespace Kuv::Cook::IceCream
