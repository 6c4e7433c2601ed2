/*
 * Switches an upgrade bar between two captions: Set and Max each hide the labels the other shows,
 * so one widget can change over when its item reaches the last step.
 */
#include "app/menu/KTWMenuHudProgress.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace Kuv::Cook::IceCream {
namespace {

void ShowText(engine::Text* label, bool shown, const std::string& text = {}) {
  if (!label) return;
  label->Object().SetActive(shown);
  if (shown) label->text = text;
}

}  // namespace

void KTWMenuHudProgress::Fill(float amount) {
  if (imgFill) imgFill->fillAmount = amount;
}

void KTWMenuHudProgress::Set(const std::string& from, const std::string& to) {
  Object().SetActive(true);
  ShowText(txtMax, false);
  ShowText(txtFrom, true, from);
  ShowText(txtTo, true, to);
  if (imgArrowNext) imgArrowNext->Object().SetActive(true);
}

void KTWMenuHudProgress::Max(const std::string& v) {
  ShowText(txtMax, true, v);
  ShowText(txtTo, false);
  ShowText(txtFrom, false);
  if (imgArrowNext) imgArrowNext->Object().SetActive(false);
}

// With four dots, a lvl of 2 lights dots 0 and 1; zero or less leaves the row dark.
void KCICHudUpgradeDots::Set(int lvl) {
  for (std::size_t i = 0; i < dots.size(); ++i)
    if (dots[i]) dots[i]->Object().SetActive(static_cast<int>(i) < lvl);
}

}  // namespace Kuv::Cook::IceCream
