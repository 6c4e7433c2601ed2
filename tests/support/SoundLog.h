#pragma once
// The clips a headless world has played since the last look: the silent audio backend keeps every
// play, and a test asks only for what its last step caused.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/World.h"

namespace testing_support {

class SoundLog {
 public:
  std::vector<std::string> Since(engine::World& world) {
    auto& audio = dynamic_cast<engine::NullAudioOutput&>(world.GetAudio());
    std::vector<std::string> names;
    for (std::size_t i = _seen; i < audio.History().size(); ++i) names.push_back(audio.History()[i].clip);
    _seen = audio.History().size();
    return names;
  }

 private:
  std::size_t _seen = 0;
};

}  // namespace testing_support
