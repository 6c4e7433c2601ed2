// The input as a language table in the locale folder, loaded and looked up as the locale system does.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "locale/ZLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::AssetWorld assets("fuzz-locale");
  static Zelmo::ZLocale* locale = assets.World().CreateObject("Locale")->AddComponent<Zelmo::ZLocale>();
  assets.Put("locale/xx.json", fuzz::Text(data, size));
  locale->InitLocaleManager("en");
  if (const auto* table = locale->GetTable("en"))
    for (const auto& text : table->texts) fuzz::Check(locale->GetText(text.key).has_value());
  locale->GetText("play");
  return 0;
}
