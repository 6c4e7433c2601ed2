#pragma once
// Per-language text tables and lookup. Every table packed in the folder `path` is loaded once, at
// InitLocaleManager; GetText answers from the selected language's table, then from the default
// language's, then with nothing. Changing language: SelectedLang().Next(id), which notifies every
// subscriber (bound labels refresh) even when the id is unchanged.
//
// A table is a JSON text asset: {"lang": "en", "texts": [{"key": "...", "value": "..."}, ...]}.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZObservable.h"
#include "engine/Component.h"

namespace Zelmo {

class ZLocale : public engine::Component {
 public:
  struct LocaleTextModel {
    std::string key;
    std::string value;
    template <class V>
    void Fields(V& v) {
      v("key", key);
      v("value", value);
    }
  };

  struct LocaleModel {
    std::string lang;
    std::vector<LocaleTextModel> texts;
    LocaleModel() = default;
    explicit LocaleModel(std::string langId) : lang(std::move(langId)) {}
    template <class V>
    void Fields(V& v) {
      v("lang", lang);
      v("texts", texts);
    }
  };

  // A language offered to the player: its id and the name shown for it.
  struct LangModel {
    std::string id;
    std::string title;
  };

  // Designer-set: the resource folder of the tables, and the languages offered.
  std::string path = "locale";
  std::vector<LangModel> languages;

  // The language in use. Replaced by InitLocaleManager (subscribe after it); holds "" before.
  Generic::ZObservable<std::string>& SelectedLang() { return *_selectedLang; }
  const std::string& DefaultLang() const { return _defaultLang; }

  // Loads every table in `path` (files in name order; a later table of the same language
  // replaces an earlier one), keeps defaultLang and selects it. Checks that the default
  // language has a table.
  void InitLocaleManager(std::string defaultLang);

  // The text of key in the selected language, else in the default language, else nothing.
  // Keys match exactly (case-sensitive, untrimmed); within a table the first entry wins.
  std::optional<std::string> GetText(std::string_view key) const;

  // The loaded table of a language, or nullptr.
  const LocaleModel* GetTable(std::string_view lang) const;

 private:
  struct Table {
    LocaleModel model;
    std::map<std::string, std::string, std::less<>> firstValues;  // key -> value of its first entry
  };
  void AddTable(LocaleModel model, std::string_view source);
  const std::string* Find(std::string_view lang, std::string_view key) const;

  std::unique_ptr<Generic::ZObservable<std::string>> _selectedLang =
      std::make_unique<Generic::ZObservable<std::string>>("");
  std::string _defaultLang;
  std::map<std::string, Table, std::less<>> _tables;
};

}  // namespace Zelmo
