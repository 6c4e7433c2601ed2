#pragma once
// A decoded sound. The device-specific samples are opaque here; the SDL backend owns them.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds, std::shared_ptr<void> samples)
      : _name(std::move(name)), _length(lengthSeconds), _samples(std::move(samples)) {}
  const std::string& Name() const { return _name; }
  float Length() const { return _length; }
  // Backend-owned decoded data (a mixer chunk); null when no device could decode it.
  void* Samples() const { return _samples.get(); }
  // The same sound under another name (the samples are shared).
  AudioClip WithName(std::string name) const { return {std::move(name), _length, _samples}; }

 private:
  std::string _name;
  float _length;
  std::shared_ptr<void> _samples;
};

}  // namespace engine
