/*
 * Chooses a playlist on each scene change and steps through it from UpdateAudio, which treats an
 * inactive voice as the sign that the last entry has ended.
 */
#include "audio/ZBgmManager.h"

#include "core/Assert.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo::Audio {

void ZBgmManager::InitAudioManager() {
  Assert::Null(soundTemplate.has_value(), &Object(), "ZBgmManager needs a soundTemplate (ZSound::MakePrefab())");
  _clips = LoadFolder(GetWorld(), path);
  if (!soundTemplate) return;
  engine::SceneObject* copy = GetWorld().Instantiate(*soundTemplate, &Object());
  copy->SetName("");
  _sound = copy->GetComponent<ZSound>();
  Assert::Null(_sound, copy, "the ZBgmManager's soundTemplate has no ZSound");
  if (_sound) _sound->InitSound();
}

void ZBgmManager::SetVolume(float volume) {
  if (_sound) _sound->SetVolume(volume);
}

// The first match in list order wins, so a global playlist placed early hides scene lists after
// it. With no match the current playlist simply carries on.
void ZBgmManager::OnChangeScene(const engine::Scene& scene) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < bgms.size() && !found; ++i)
    if (bgms[i].sceneName == scene.name || bgms[i].isGlobal) found = i;
  if (!found) return;
  if (const BgmsData* current = CurrentPlaylist(); current && (current->isGlobal || current->sceneName == scene.name))
    return;
  _curIdx = 0;
  _curBgms = found;
  if (!bgms[*found].bgms.empty()) Play(bgms[*found].bgms.front());
}

void ZBgmManager::Play(const BgmData& bgmData) {
  auto clip = _clips.find(bgmData.name);
  if (!_sound || clip == _clips.end()) return;
  // PlaySound without options leaves the voice's loop count and delay untouched, so they are
  // cleared here first.
  _sound->ResetSound();
  _sound->PlaySound(clip->second);
}

void ZBgmManager::UpdateAudio(float dt) {
  const BgmsData* playlist = CurrentPlaylist();
  if (!playlist || !_sound) return;
  if (_sound->IsPlaying()) {
    _sound->UpdateSound(dt);
    return;
  }
  if (playlist->bgms.empty()) return;
  // With three entries the index runs 0, 1, 2, 0; a single entry repeats itself.
  _curIdx = (_curIdx + 1) % static_cast<int>(playlist->bgms.size());
  _sound->Object().SetActive(true);
  Play(playlist->bgms[_curIdx]);
}

}  // namespace Zelmo::Audio
