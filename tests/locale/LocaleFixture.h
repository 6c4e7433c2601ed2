#pragma once
// A world whose asset folder holds locale tables written by the test, with the engine's log
// captured, and a locale component on one object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "locale/ZLocale.h"
#include "support/ScratchWorld.h"

namespace testing_support {

class LocaleTest : public ScratchWorldTest {
 protected:
  LocaleTest() : ScratchWorldTest("locale") { std::filesystem::create_directories(assetDir / "locale"); }

  // Writes assets/locale/<file>.json holding the table {lang, texts}.
  void WriteTable(const std::string& file, const std::string& lang,
                  const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string json = "{\"lang\":\"" + lang + "\",\"texts\":[";
    for (std::size_t i = 0; i < texts.size(); ++i)
      json +=
          (i ? "," : "") + std::string("{\"key\":\"") + texts[i].first + "\",\"value\":\"" + texts[i].second + "\"}";
    WriteFile(file, json + "]}");
  }
  void WriteFile(const std::string& file, const std::string& content) {
    std::ofstream(assetDir / "locale" / (file + ".json")) << content;
  }

  // A locale component loaded from the tables written so far.
  Zelmo::ZLocale& Load(const std::string& defaultLang = "en") {
    locale = world.CreateObject("Locale")->AddComponent<Zelmo::ZLocale>();
    locale->InitLocaleManager(defaultLang);
    return *locale;
  }

  Zelmo::ZLocale* locale = nullptr;
};

}  // namespace testing_support
