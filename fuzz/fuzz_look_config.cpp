// The input as the look configuration, loaded as the customers' looks are, and used to build and
// tint random characters.
#include "FuzzSupport.h"
#include "characters/KChBuilderConfig.h"
#include "characters/KChExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::AssetWorld assets("fuzz-look");
  assets.Put("config/KChBuilderConfig.json", fuzz::Text(data, size));
  using namespace Kuv::CharacterBuilding;
  KChBuilderConfig config = KChBuilderConfig::Load(assets.World(), "config/KChBuilderConfig");
  fuzz::CheckRoundTrip(config);
  for (const CharacterModel& model : KChExtensions::GetRandomCharModels(config, 3)) {
    fuzz::Check(model.parts.size() <= config.partModels.size());
    for (const CharacterPartModel& part : model.parts) {
      engine::Color tint = config.GetPartColor(part.id, part.color);
      for (float channel : {tint.r, tint.g, tint.b, tint.a}) fuzz::Check(channel >= 0 && channel <= 1);
      JoinResourcePath(config.partResourcePath, part.SpritePath());
    }
  }
  return 0;
}
