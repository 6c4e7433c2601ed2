/*
 * Loads the JSON tables under path, keyed by language, and answers lookups from the selected
 * language first, then the default one. InitLocaleManager must run before GetText, which reads the
 * selected language it creates.
 */
#include "locale/ZLocale.h"

#include "core/Assert.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace Zelmo {

void ZLocale::InitLocaleManager(std::string defaultLang) {
  _tables.clear();
  engine::Resources& resources = GetWorld().GetResources();
  for (const std::string& name : resources.List(path, {"json"})) {
    // An empty folder is the asset root: "/" + name would be an absolute path.
    const std::string resource = path.empty() ? name : path + "/" + name;
    auto text = resources.LoadText(resource);
    if (!text) continue;  // the resource loader has reported it
    if (auto model = engine::FromJson<LocaleModel>(*text, "locale table " + resource))
      AddTable(std::move(*model), resource);
  }
  _defaultLang = std::move(defaultLang);
  Assert::If(_tables.count(_defaultLang) > 0, "Locale: can't find " + _defaultLang);
  // A new observable starts at the default language; subscriptions made on an earlier one do not
  // carry over.
  _selectedLang = std::make_unique<Generic::ZObservable<std::string>>(_defaultLang);
}

void ZLocale::AddTable(LocaleModel model, std::string_view source) {
  if (model.lang.empty()) {
    engine::LogWarning("locale table " + std::string(source) + " names no language; it is skipped");
    return;
  }
  Table table;
  // try_emplace keeps the first value of a repeated key: "ok" given as "A", then "B", stays "A".
  for (const LocaleTextModel& text : model.texts) table.firstValues.try_emplace(text.key, text.value);
  table.model = std::move(model);
  std::string lang = table.model.lang;
  // A later table for the same language replaces the earlier one whole; their texts are not
  // merged.
  _tables.insert_or_assign(std::move(lang), std::move(table));
}

const std::string* ZLocale::Find(std::string_view lang, std::string_view key) const {
  auto table = _tables.find(lang);
  if (table == _tables.end()) return nullptr;
  auto text = table->second.firstValues.find(key);
  return text == table->second.firstValues.end() ? nullptr : &text->second;
}

std::optional<std::string> ZLocale::GetText(std::string_view key) const {
  // A key present with an empty text counts as found, so the default language is not tried.
  if (const std::string* text = Find(_selectedLang->Value(), key)) return *text;
  if (const std::string* text = Find(_defaultLang, key)) return *text;
  return std::nullopt;
}

// The pointer refers into _tables, so it dangles after the next InitLocaleManager.
const ZLocale::LocaleModel* ZLocale::GetTable(std::string_view lang) const {
  auto table = _tables.find(lang);
  return table == _tables.end() ? nullptr : &table->second.model;
}

}  // namespace Zelmo
