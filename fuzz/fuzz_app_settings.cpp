// The input as every small settings file the app reads: the advert, review, service and pacing
// settings and the dialogue texts packed with it, and the advert consent and pacing records in
// the data folder. The advert and review systems start from them and run a few seconds.
#include "FuzzSupport.h"
#include "core/ResourcesExt.h"
#include "core/ZEngine.h"
#include "dialogue/KuvDialogueConfig.h"
#include "services/KCICInterstitialPacing.h"
#include "services/KuvConstants.h"
#include "services/KuvReviewSystem.h"
#include "services/ZAdSystem.h"

namespace {
void Run(engine::World& world, float seconds) {
  for (float t = 0; t < seconds; t += 0.25f) world.Frame(0.25f);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing_support::TempDir root("fuzz-app-settings");
  fuzz::QuietLog();
  std::string_view input = fuzz::Text(data, size);
  std::error_code ec;
  std::filesystem::remove_all(root.Path() / "data", ec);
  for (const char* name : {"ads", "review", "services", "ad_pacing", "KuvDialogueConfig"})
    fuzz::Check(engine::WriteFileAtomic(root.Path() / "assets/config" / (std::string(name) + ".json"), input));
  for (const char* name : {"ads-consent.json", Kuv::Cook::IceCream::KCICInterstitialPacing::RunsFile})
    fuzz::Check(engine::WriteFileAtomic(root.Path() / "data" / name, input));

  engine::World world(engine::WorldOptions{root.Path() / "assets", root.Path() / "data", {1280, 720}});
  world.Instantiate(
      Zelmo::Core::ZEngine::MakePrefab({Zelmo::Ads::KCICAdSystem::MakePrefab(), Kuv::KuvReviewSystem::MakePrefab()}));
  Zelmo::Core::ZEngine* engineObject = Zelmo::Core::ZEngine::Instance();
  Run(world, 3);
  if (auto* ads = engineObject->GetSystem<Zelmo::Ads::KCICAdSystem>(false)) {
    ads->Show(Zelmo::Ads::AdType::Interstitial, {}, {});
    ads->Show(Zelmo::Ads::AdType::Rewarded, {}, {});
  }
  if (auto* review = engineObject->GetSystem<Kuv::KuvReviewSystem>(false)) review->Show();
  Run(world, 3);

  Kuv::Cook::IceCream::KCICInterstitialPacing pacing;
  pacing.Start(world);
  pacing.MayShow(1e9);
  Kuv::KuvConstants::RateUsUrl(world.GetResources()).Get();
  Kuv::KuvConstants::MoreGamesUrl(world.GetResources()).Get();
  if (auto dialogue =
          Zelmo::ResourcesExt::LoadJSON<Kuv::KuvDialogueConfig>(world, Kuv::KuvDialogueConfig::DefaultPath, false))
    for (const Kuv::KuvDialogueModel& model : dialogue->data) {
      fuzz::Check(dialogue->Find(model.langId) != nullptr);
      for (const Kuv::KuvDialogueChunkModel& chunk : model.chunks) chunk.Lines();
    }
  return 0;
}
