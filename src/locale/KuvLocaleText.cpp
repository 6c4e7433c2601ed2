/*
 * Connects a label to a locale: InitLocaleText stores both and subscribes, and each language
 * change then runs Refresh.
 */
#include "locale/KuvLocaleText.h"

#include "core/Assert.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "locale/ZLocale.h"

namespace Kuv {

void KuvLocaleText::InitLocaleText(Zelmo::ZLocale& localeSystem) {
  _text = Object().GetComponent<engine::Text>();
  Zelmo::Assert::Null(_text, &Object(), "KuvLocaleText: put a Text label on the same object");
  _locale = &localeSystem;
  _onLanguage = localeSystem.SelectedLang().Subscribe([this](const std::string&) { Refresh(); });
  // Must follow the assignment above, because Refresh returns early without a valid subscription.
  Refresh();
}

void KuvLocaleText::InitLocaleTexts(engine::SceneObject& root, Zelmo::ZLocale& localeSystem) {
  for (KuvLocaleText* text : root.GetComponentsInChildren<KuvLocaleText>(true)) text->InitLocaleText(localeSystem);
}

void KuvLocaleText::Refresh() {
  // The subscription lapses when the locale goes away: then there is nothing safe to read.
  if (!_text || !_locale || !_onLanguage.IsValid()) return;
  _text->text = _locale->GetText(id).value_or("");
}

// The label keeps its last text, and later Refresh calls do nothing until InitLocaleText runs
// again.
void KuvLocaleText::Dispose() {
  _onLanguage.Reset();
  _locale = nullptr;
}

}  // namespace Kuv
