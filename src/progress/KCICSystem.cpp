/*
 * Keeps the progress, the sound switches and the tutorial flags in memory as three records and
 * writes each to its own file. InitSystem has to run first: it creates the serializer, without
 * which nothing is saved, and fits the stored levels to the configuration before bundles are built
 * over both. StartSystem then looks up the optional services and joins the sound switches to their
 * record. Operations that announce a coin total try to save it first.
 */
#include "progress/KCICSystem.h"

#include <algorithm>
#include <limits>

#include "audio/SoundSettings.h"
#include "core/Print.h"
#include "core/ZEngine.h"
#include "engine/AppEvents.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progress/KCICConstants.h"
#include "services/KuvReviewSystem.h"
#include "services/KuvStoreSystem.h"
#include "services/ZAdSystem.h"
#include "storage/CrossPlatformSerializer.h"

namespace Kuv::Cook::IceCream {
namespace {
// Coins plus delta, held within an int: a hand-edited save may start anywhere in its range.
int AddCoins(int coins, int delta) {
  // The sum is taken in a wider type, where two ints cannot overflow, and clamped afterwards:
  // 2147483647 coins plus 30 stay 2147483647.
  long long sum = static_cast<long long>(coins) + delta;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T>
T LoadOrDefault(Zelmo::Serialization::IDataSerializer& serializer, std::string_view path) {
  return serializer.Load<T>(std::string(path)).value_or(T{});
}
}  // namespace

engine::Prefab KCICSystem::MakePrefab(std::string configPath) {
  return {"KCICSystem", [configPath = std::move(configPath)](engine::SceneObject& object) {
            auto* system = object.AddComponent<KCICSystem>();
            auto config = KuvCookIceCreamGameConfig::Load(object.GetWorld().GetResources(), configPath);
            // Without its configuration the game has no levels; the progress files stay intact.
            if (config) system->iceCreamConfig = std::move(*config);
          }};
}

void KCICSystem::InitSystem() {
  _serializer = Zelmo::Serialization::CrossPlatformSerializer::Create(GetWorld());
  auto progress = _serializer->Load<Kuv::Cook::IceCream::ProgressModel>(std::string(ProgressPath));
  // A default-built record would have no kitchenware or ingredient entries to upgrade, so when
  // nothing loads, one is seeded from the configuration.
  _progressModel = progress ? std::move(*progress) : NewProgress(KCICConstants::InitCoins);
  _settingsModel = LoadOrDefault<SettingsModel>(*_serializer, SettingsPath);
  _tutorModel = LoadOrDefault<KCICTutorModel>(*_serializer, TutorPath);
  // The order matters: surplus levels go, missing ones are added, and only then are the bundles
  // built, as their number follows from the final lengths.
  DropLevelsBeyondConfiguration();
  _progressModel.UpdateLevels(OriginLevels());
  BuildBundleLevels();
  SaveAllProgress();

  engine::AppEvents& app = GetWorld().GetAppEvents();
  _quitListener = app.onQuit.AddListener([this] { SaveAllProgress(); });
  _focusListener = app.onFocusChanged.AddListener([this](bool focused) {
    if (!focused) SaveAllProgress();
  });
}

void KCICSystem::OnDestroy() {
  engine::AppEvents& app = GetWorld().GetAppEvents();
  app.onQuit.RemoveListener(_quitListener);
  app.onFocusChanged.RemoveListener(_focusListener);
}

void KCICSystem::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  _ads = gameEngine.GetSystem<Zelmo::Ads::KCICAdSystem>(false);
  _reviewSys = gameEngine.GetSystem<Kuv::KuvReviewSystem>(false);
  _store = gameEngine.GetSystem<Zelmo::Monetization::KuvStoreSystem>(false);
  _adPacing.Start(GetWorld());
  if (auto* sound = gameEngine.GetSystem<Zelmo::Audio::SoundSettings>(false)) FeedSound(*sound);
}

void KCICSystem::FeedSound(Zelmo::Audio::SoundSettings& sound) {
  using Zelmo::Audio::SoundKind;
  // The stored switches go in before the subscriptions are made, so the values the sound settings
  // started with cannot overwrite what was loaded.
  sound.IsOn(SoundKind::Music).Next(_settingsModel.isBgmOn);
  sound.IsOn(SoundKind::Effects).Next(_settingsModel.isSfxOn);
  _soundSubscriptions +=
      sound.IsOn(SoundKind::Music).Subscribe([this](const bool& on) { _settingsModel.isBgmOn = on; });
  _soundSubscriptions +=
      sound.IsOn(SoundKind::Effects).Subscribe([this](const bool& on) { _settingsModel.isSfxOn = on; });
}

// The level list is left empty. The caller runs UpdateLevels next, which unlocks level 0 because
// it finds no entries.
Kuv::Cook::IceCream::ProgressModel KCICSystem::NewProgress(int coins) const {
  return {coins, KCIceCreamProgressModel(GameConfig())};
}

void KCICSystem::DropLevelsBeyondConfiguration() {
  // Entries of levels designers removed would have no bundle and be written back for ever. With
  // no configured level at all the configuration did not load: then the progress stays as it is.
  std::size_t configured = OriginLevels().size();
  if (configured == 0 || _progressModel.levels.size() <= configured) return;
  engine::LogWarning(std::string(ProgressPath) + ": " + std::to_string(_progressModel.levels.size() - configured) +
                     " saved level(s) beyond the " + std::to_string(configured) + " configured are dropped");
  _progressModel.levels.resize(configured);
}

// A bundle gets its index and pointers to the two lists, not to their elements, so a list may
// reallocate or be assigned anew. A change of length needs a rebuild.
void KCICSystem::BuildBundleLevels() {
  _bundleLevels.clear();
  std::size_t count = std::min(_progressModel.levels.size(), OriginLevels().size());
  for (std::size_t i = 0; i < count; ++i)
    _bundleLevels.push_back({static_cast<int>(i), &iceCreamConfig.levels, &_progressModel.levels});
}

const KCIceCreamLevelModel* KCICSystem::CurOriginLevel() const {
  // The index starts at 3, so with three levels or fewer this gives nullptr until a valid level is
  // selected.
  if (_curLevelIdx < 0 || _curLevelIdx >= static_cast<int>(OriginLevels().size())) return nullptr;
  return &OriginLevels()[static_cast<std::size_t>(_curLevelIdx)];
}

KCIceCreamProgressLevelModel* KCICSystem::CurProgressLevel() const {
  if (_curLevelIdx < 0 || _curLevelIdx >= static_cast<int>(_bundleLevels.size())) return nullptr;
  return _bundleLevels[static_cast<std::size_t>(_curLevelIdx)].Progress();
}

bool KCICSystem::IsLastLevel() const { return _curLevelIdx == static_cast<int>(OriginLevels().size()) - 1; }

bool KCICSystem::SetNextLevel() {
  if (_curLevelIdx >= static_cast<int>(OriginLevels().size()) - 1) return false;
  _curLevelIdx += 1;
  return true;
}

// The coins are added even when the index matches no level. The result is true whenever a next
// level has an entry, also when that level was unlocked before.
bool KCICSystem::SetCompleteCurLevel(int earnedCoins, int stars) {
  _progressModel.c = AddCoins(_progressModel.c, earnedCoins);
  bool unlocked = false;
  const std::size_t cur = static_cast<std::size_t>(_curLevelIdx);
  if (_curLevelIdx >= 0 && cur < _progressModel.levels.size()) _progressModel.levels[cur].KeepBestStars(stars);
  std::size_t next = cur + 1;
  // For index -1, cur wraps to the largest value and next to 0; the sign test keeps that from
  // unlocking level 0.
  if (!IsLastLevel() && _curLevelIdx >= 0 && next < _progressModel.levels.size()) {
    _progressModel.levels[next].isUnlocked = true;
    unlocked = true;
  }
  SaveAllProgress();
  return unlocked;
}

void KCICSystem::ChangeCoins(int deltaCoins, bool notify) {
  _progressModel.c = AddCoins(_progressModel.c, deltaCoins);
  // The result of the save is not passed on: after a failed write the new total stays in memory
  // and is still announced. A total below zero is not refused here; ConsumeCoins checks the purse
  // before it calls.
  SaveProgress();
  if (notify) OnCoinsChanged.Invoke(_progressModel.c);
}

void KCICSystem::PurchaseCoins(int coins) { ChangeCoins(coins, true); }

bool KCICSystem::GrantPurchase(const std::string& transactionId, int coins) {
  if (HasGranted(transactionId)) {
    engine::LogInfo("Transaction " + transactionId + " was granted before; it is only finished now");
    // Saved again because the earlier grant may have reached memory only, its write having failed.
    // True must mean that the id is on disk.
    return SaveProgress();
  }
  _progressModel.c = AddCoins(_progressModel.c, coins);
  _progressModel.granted.push_back(transactionId);
  bool saved = SaveProgress();
  if (!saved)
    engine::LogError("The coins of transaction " + transactionId + " could not be saved; it stays unfinished");
  OnCoinsChanged.Invoke(_progressModel.c);
  return saved;
}

bool KCICSystem::HasGranted(std::string_view transactionId) const {
  return std::find(_progressModel.granted.begin(), _progressModel.granted.end(), transactionId) !=
         _progressModel.granted.end();
}

bool KCICSystem::ConsumeCoins(int cost, bool showStore) {
  if (_progressModel.c < cost) {
    if (showStore) ShowStore();
    return false;
  }
  ChangeCoins(-cost, true);
  return true;
}

bool KCICSystem::UpgradeKitchenware(std::string_view id, int cost) {
  return PayAndUpgrade(ProgressModel().GetKitchenwareLevel(id), GameConfig().MaxKitchenwareSteps(id), cost,
                       [&] { _progressModel.UpgradeKitchenware(id, GameConfig()); });
}

// The id is looked up as given, not cut at its first "_" as for prices, so callers pass the
// upgrade's own id: "choco" rather than "choco_chip".
bool KCICSystem::UpgradeIngredient(std::string_view id, int cost) {
  return PayAndUpgrade(ProgressModel().GetIngredLevel(id), GameConfig().MaxIngredSteps(id), cost,
                       [&] { _progressModel.UpgradeIngredient(id, GameConfig()); });
}

// The upgrade runs only after every check has passed. At level 2 of 3, with 80 coins and a cost of
// 50, 30 coins and level 3 remain, and the next call is refused.
bool KCICSystem::PayAndUpgrade(int level, int maxLevel, int cost, const std::function<void()>& upgrade) {
  // No entry (-1), no upgrade (-1) or maxed: nothing to buy, and no coins are taken.
  if (level < 0 || maxLevel < 0 || level >= maxLevel) return false;
  if (_progressModel.c < cost) return false;
  // Paid and upgraded in one save: a file saved between the two would hold the coins taken and
  // not the upgrade, and a run ended there would lose them.
  _progressModel.c = AddCoins(_progressModel.c, -cost);
  upgrade();
  SaveProgress();
  OnCoinsChanged.Invoke(_progressModel.c);
  return true;
}

int KCICSystem::IncrementPlayCounter() {
  PlayCounter += 1;
  // With the default of 4 the period is 8, so once adverts are removed the review prompt is asked
  // for at plays 8, 16, 24 and so on.
  int period = 2 * playTimeToShowAds;
  // A period of 0 (no adverts configured) would divide by zero: then no play is a review play.
  bool isReviewPlay = period > 0 && PlayCounter % period == 0;
  if (!_progressModel.a) {
    // An interstitial is tried after each play and the pacing may hold it back. Only when none was
    // shown can a review follow, on plays divisible by both the period and 5: by default 40, 80
    // and so on.
    bool adShown = ShowInterstitialAd();
    if (!adShown && isReviewPlay && PlayCounter % 5 == 0) ShowReviewPrompt();
  } else if (isReviewPlay) {
    ShowReviewPrompt();
  }
  return PlayCounter;
}

KCICSystem& KCICSystem::DisableAds() {
  _progressModel.a = true;
  return *this;
}

template <class T>
bool KCICSystem::Save(const T& record, std::string_view path) {
  // Before InitSystem nothing was loaded, so nothing may overwrite the stored files.
  if (!_serializer) return false;
  if (_serializer->Save(record, std::string(path))) return true;
  // The flag is set before the event, so a listener that saves and fails again does not raise it a
  // second time. A later successful save does not clear it.
  if (!_cannotSave) {
    _cannotSave = true;
    OnCannotSave.Invoke();
  }
  return false;
}

bool KCICSystem::SaveProgress() { return Save(_progressModel, ProgressPath); }
bool KCICSystem::SaveSettings() { return Save(_settingsModel, SettingsPath); }
bool KCICSystem::SaveTutor() { return Save(_tutorModel, TutorPath); }

void KCICSystem::SaveAllProgress() {
  SaveProgress();
  SaveSettings();
  SaveTutor();
}

void KCICSystem::ResetGame() {
  // The coins stay, and so does the record of the payments that bought them.
  std::vector<std::string> granted = std::move(_progressModel.granted);
  _progressModel = NewProgress(_progressModel.c);
  _progressModel.granted = std::move(granted);
  // The new record has no levels yet. Without this step first, BuildBundleLevels would find none
  // and leave the list of bundles empty.
  _progressModel.UpdateLevels(OriginLevels());
  BuildBundleLevels();
  _tutorModel = KCICTutorModel{};
  SaveProgress();
  SaveTutor();
}

bool KCICSystem::ShowInterstitialAd() {
  // An interstitial held back by the pacing counts as not shown, so the review rule follows it.
  double now = GetWorld().GetTime().unscaledTime;
  // Tested from left to right: the advert is requested only when the service exists and the pacing
  // agrees. A request that fails returns before Shown, so the pacing does not count it.
  if (!_ads || !_adPacing.MayShow(now) || !_ads->Show(Zelmo::Ads::AdType::Interstitial, {}, {})) return false;
  _adPacing.Shown(now);
  return true;
}
void KCICSystem::ShowReviewPrompt() {
  if (_reviewSys) _reviewSys->Show();
}
void KCICSystem::ShowStore() {
  if (_store) _store->Show(true);
}

}  // namespace Kuv::Cook::IceCream
