#pragma once
// The running engine's sound switch of one kind, for whole-game tests that turn or read it.
#include "audio/SoundSettings.h"
#include "core/ZEngine.h"

namespace testing_support {

inline Zelmo::Generic::ZObservable<bool>& SoundSwitch(Zelmo::Audio::SoundKind kind) {
  return Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::Audio::SoundSettings>()->IsOn(kind);
}

}  // namespace testing_support
