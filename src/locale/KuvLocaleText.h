#pragma once
// Binds the text label on its own object to one locale key: the label shows the key's text and
// follows every language change until the component is disposed or destroyed. A key that no
// table has shows an empty label.
#include <string>

#include "core/ZEvent.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Zelmo {
class ZLocale;
}

namespace Kuv {

class KuvLocaleText : public engine::Component {
 public:
  std::string id;  // designer-set: the text key

  // Takes the label on its object, follows the locale's selected language and shows the text.
  // Called by the owner that sets its children up (the locale must outlive the binding or be
  // disposed first; systems outlive scenes).
  void InitLocaleText(Zelmo::ZLocale& localeSystem);
  // InitLocaleText on every KuvLocaleText in root and below, inactive ones included: what an
  // owner does when it sets up its children.
  static void InitLocaleTexts(engine::SceneObject& root, Zelmo::ZLocale& localeSystem);
  // Shows the key's text again.
  void Refresh();
  // Stops following language changes.
  void Dispose();

  void OnDestroy() override { Dispose(); }

 private:
  engine::Text* _text = nullptr;
  Zelmo::ZLocale* _locale = nullptr;
  Zelmo::Generic::ZScopedSubscription _onLanguage;
};

}  // namespace Kuv
