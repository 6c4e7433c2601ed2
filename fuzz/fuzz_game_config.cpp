// The input as the game's configuration asset, loaded as the game data system loads it.
#include "FuzzSupport.h"
#include "records/KuvCookIceCreamGameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::AssetWorld assets("fuzz-config");
  assets.Put("config/game.json", fuzz::Text(data, size));
  auto config = Kuv::Cook::KuvCookIceCreamGameConfig::Load(assets.Resources(), "config/game");
  if (config) fuzz::CheckRoundTrip(*config);
  return 0;
}
