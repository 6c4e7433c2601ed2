#pragma once
// The game data system: owns what the ice-cream game keeps between plays (the configuration, the
// player's progress, the sound settings and the tutorial flags) and the three files that hold
// them. It is the one place where coins are earned and spent and the next level is unlocked.
//
// Boot it from the engine's system list: ZEngine::MakePrefab({KCICSystem::MakePrefab(), ...}).
// Its files live in the persistent data folder: "ktw.json" (progress), "sts.json" (settings)
// and "tutor.json" (tutorial flags). The music and effects switches of "sts.json" feed the
// engine's sound settings (list this before the audio systems); what changes there is stored at
// the next settings save.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Prefab.h"
#include "progress/ICookIceCreamDataProvider.h"
#include "progress/ProgressModel.h"
#include "records/KCIceCreamLevelBundleModel.h"
#include "records/KuvCookIceCreamGameConfig.h"
#include "services/KCICInterstitialPacing.h"
#include "storage/IDataSerializer.h"

namespace Zelmo::Ads {
class KCICAdSystem;
}
namespace Zelmo::Monetization {
class KuvStoreSystem;
}
namespace Kuv {
class KuvReviewSystem;
}
namespace Zelmo::Audio {
class SoundSettings;
}

namespace Kuv::Cook::IceCream {

class KCICSystem : public engine::Component, public ICookIceCreamDataProvider {
 public:
  static constexpr std::string_view ProgressPath = "ktw.json";
  static constexpr std::string_view SettingsPath = "sts.json";
  static constexpr std::string_view TutorPath = "tutor.json";

  // A system template whose copy holds the configuration packed at configPath.
  static engine::Prefab MakePrefab(std::string configPath = std::string(KuvCookIceCreamGameConfig::DefaultPath));

  // Raised with the new coin total.
  Zelmo::Generic::ZEvent<int> OnCoinsChanged;
  // Raised at the first save of this run that could not be written (a folder that is missing and
  // cannot be made, read-only, a file, or a full disk). What was stored stays as it was.
  Zelmo::Generic::ZEvent<> OnCannotSave;
  int PlayCounter = 0;                       // plays finished in this run
  bool HasBeenToMainMenu = false;            // set by the menu; not stored
  int playTimeToShowAds = 4;                 // designer-set; see IncrementPlayCounter
  KuvCookIceCreamGameConfig iceCreamConfig;  // designer-set

  // --- ISystem ---------------------------------------------------------------------------------
  // Loads the three records (defaults for what is missing), adds entries for new levels and
  // writes all three files back.
  // Also saves all three files whenever the program quits or loses focus, so no switch is lost.
  void InitSystem() override;
  void OnDestroy() override;
  // Finds the services it calls on, and feeds the engine's sound settings (FeedSound).
  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;
  // Puts the stored music and effects switches into the sound settings; from then on their
  // changes come back into the settings record, which the next SaveSettings writes.
  void FeedSound(Zelmo::Audio::SoundSettings& sound);

  // --- ICookIceCreamDataProvider ---------------------------------------------------------------
  KCIceCreamProgressModel& ProgressModel() override { return _progressModel.progIceCream; }
  const KCIceCreamGameModel& GameConfig() const override { return iceCreamConfig.gameConfig; }
  const KCIceCreamLevelModel* CurOriginLevel() const override;
  int CurLevelIdx() const override { return _curLevelIdx; }
  // Nothing is saved.
  bool SetNextLevel() override;
  // Adds the coins, unlocks the next level unless this is the last, saves all three files.
  bool SetCompleteCurLevel(int earnedCoins, int stars = 1) override;

  // --- views -----------------------------------------------------------------------------------
  // Set by the level selection before the game scene loads.
  void SetCurLevelIdx(int idx) { _curLevelIdx = idx; }
  const std::vector<KCIceCreamLevelBundleModel>& BundleLevels() const { return _bundleLevels; }
  const KCICTutorModel& TutorModel() const { return _tutorModel; }
  // The tutorials set their flags here; they reach the file at the next tutorial save.
  KCICTutorModel& TutorModel() { return _tutorModel; }
  const std::vector<KCIceCreamLevelModel>& OriginLevels() const { return iceCreamConfig.levels; }
  // The stored progress of the level at CurLevelIdx; nullptr when there is none.
  KCIceCreamProgressLevelModel* CurProgressLevel() const;
  bool IsLastLevel() const;
  bool ShouldShowAds() const { return !_progressModel.a; }
  // Setting coins or candies neither saves nor notifies.
  int Coins() const { return _progressModel.c; }
  void SetCoins(int coins) { _progressModel.c = coins; }
  int Candies() const { return _progressModel.progIceCream.candyCount; }
  void SetCandies(int candies) { _progressModel.progIceCream.candyCount = candies; }

  // --- operations ------------------------------------------------------------------------------
  // Adds deltaCoins (negative to spend) and saves the progress; raises OnCoinsChanged if notify.
  void ChangeCoins(int deltaCoins, bool notify);
  // Coins given outside the store's payments (a paid pack goes through GrantPurchase): added,
  // saved, announced.
  void PurchaseCoins(int coins);
  // The coins a store transaction paid for, added and saved together with its id, announced.
  // True once that is on disk, also for a transaction granted before (which adds nothing again);
  // false when the save failed: the coins stay for this run and the store delivers the payment
  // again at a later start.
  bool GrantPurchase(const std::string& transactionId, int coins);
  bool HasGranted(std::string_view transactionId) const;
  // Takes cost coins, saves and announces; false and no change when there are too few, and then
  // the coin store opens when showStore.
  bool ConsumeCoins(int cost, bool showStore);
  // Pays cost and raises the item one level; false (nothing taken) when the item has no entry,
  // is maxed, or the coins are too few.
  bool UpgradeKitchenware(std::string_view id, int cost);
  bool UpgradeIngredient(std::string_view id, int cost);
  // Counts a finished play and may show an interstitial advert or ask for a review.
  int IncrementPlayCounter();
  // Adverts removed; stored at the next progress save.
  KCICSystem& DisableAds();
  // Each is false when its file could not be written.
  bool SaveProgress();
  bool SaveSettings();
  bool SaveTutor();
  void SaveAllProgress();
  // True once a save of this run could not be written.
  bool CannotSave() const { return _cannotSave; }
  // A new game that keeps the coins and the sound settings.
  void ResetGame();

 private:
  void DropLevelsBeyondConfiguration();
  void BuildBundleLevels();
  bool PayAndUpgrade(int level, int maxLevel, int cost, const std::function<void()>& upgrade);
  template <class T>
  bool Save(const T& record, std::string_view path);
  Kuv::Cook::IceCream::ProgressModel NewProgress(int coins) const;
  // The services a finished play or a short purse may call on. They are looked up in
  // StartSystem; an app without them simply shows no advert, no review prompt and no store.
  bool ShowInterstitialAd();
  void ShowReviewPrompt();
  void ShowStore();

  int _curLevelIdx = 3;
  std::vector<KCIceCreamLevelBundleModel> _bundleLevels;
  KCICTutorModel _tutorModel;
  Kuv::Cook::IceCream::ProgressModel _progressModel;
  SettingsModel _settingsModel;
  std::unique_ptr<Zelmo::Serialization::IDataSerializer> _serializer;
  Zelmo::Ads::KCICAdSystem* _ads = nullptr;
  Kuv::KuvReviewSystem* _reviewSys = nullptr;
  Zelmo::Monetization::KuvStoreSystem* _store = nullptr;
  KCICInterstitialPacing _adPacing;
  bool _cannotSave = false;
  engine::ListenerId _quitListener = 0;
  engine::ListenerId _focusListener = 0;
  Zelmo::Generic::ZSubscriptions _soundSubscriptions;
};

}  // namespace Kuv::Cook::IceCream
