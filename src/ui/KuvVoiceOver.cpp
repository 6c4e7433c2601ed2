/*
 * Turns locale keys into clip paths for the voice player and keeps the ticket it returns, by which
 * Hush and IsSaying refer to this line alone.
 */
#include "ui/KuvVoiceOver.h"

#include "audio/IVoicePlayer.h"
#include "core/ZEngine.h"
#include "locale/ZLocaleSystem.h"

namespace Kuv {
namespace {

IVoicePlayer* Player() {
  Zelmo::Core::ZEngine* engine = Zelmo::Core::ZEngine::Instance();
  return engine ? engine->GetSystem<IVoicePlayer>(false) : nullptr;
}

}  // namespace

void KuvVoiceOver::Say(const std::vector<std::string>& keys) {
  IVoicePlayer* player = Player();
  if (!player) return;
  Zelmo::Core::ZEngine* engine = Zelmo::Core::ZEngine::Instance();
  auto* locale = engine->GetSystem<Zelmo::ZLocaleSystem>(false);
  // Without a locale system the key tutor_tap_cone becomes en/tutor_tap_cone.
  const std::string lang = locale ? locale->SelectedLang().Value() : "en";
  std::vector<std::string> clips;
  clips.reserve(keys.size());
  for (const std::string& key : keys) clips.push_back(lang + "/" + key);
  _ticket = player->Say(clips);
}

void KuvVoiceOver::Hush() {
  if (IVoicePlayer* player = Player()) player->Hush(_ticket);
  _ticket = 0;
}

bool KuvVoiceOver::IsSaying() const {
  IVoicePlayer* player = Player();
  // A ticket of 0 means no line here, so it must not match a player that reports 0.
  return player && _ticket != 0 && player->Saying() == _ticket;
}

}  // namespace Kuv
