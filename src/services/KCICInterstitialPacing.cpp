#include "services/KCICInterstitialPacing.h"

#include <limits>

#include "engine/DataRecord.h"
#include "engine/Resources.h"

namespace Kuv::Cook::IceCream {
namespace {
struct PacingSettings {
  float minSecondsBetween = 180;
  template <class V>
  void Fields(V& v) {
    v("minSecondsBetween", minSecondsBetween);
  }
};

struct RunsRecord {
  int runs = 0;
  template <class V>
  void Fields(V& v) {
    v("runs", runs);
  }
};
}  // namespace

void KCICInterstitialPacing::Start(engine::World& world) {
  if (auto text = world.GetResources().LoadText(SettingsPath))
    minSecondsBetween =
        engine::FromJson<PacingSettings>(*text, SettingsPath).value_or(PacingSettings{}).minSecondsBetween;
  std::filesystem::path path = world.PersistentDataPath() / RunsFile;
  engine::DataRecord<RunsRecord> stored = engine::LoadDataRecord<RunsRecord>(path);
  // A file that cannot be read as a count still tells of a run before.
  RunsRecord record = stored.record.value_or(RunsRecord{stored.found ? 1 : 0});
  _isFirstRun = record.runs == 0;
  // A hand-edited count at the top of its range stays there rather than wrapping round.
  if (record.runs < std::numeric_limits<int>::max()) record.runs += 1;
  if (!stored.held) engine::WriteFileAtomic(path, engine::ToJson(record));
  _lastShown = world.GetTime().unscaledTime;
}

bool KCICInterstitialPacing::MayShow(double now) const { return !_isFirstRun && now - _lastShown >= minSecondsBetween; }

}  // namespace Kuv::Cook::IceCream
