#pragma once
// How a renderer draws its sprite: plainly, linearly filled by "_Fill" (0..1, from the left), or
// as a radial arc of "_Arc2" degrees (360 full, clockwise from the top). A value type: a component
// that needs its own gauge copies the designer's material and hands the renderer a shared copy.
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class MaterialKind { None, Fill, Arc2 };

class Material {
 public:
  static constexpr std::string_view kFill = "_Fill";
  static constexpr std::string_view kArc = "_Arc2";

  Material() = default;
  explicit Material(MaterialKind kind, std::string name = {}) : _kind(kind), _name(std::move(name)) {}

  MaterialKind Kind() const { return _kind; }
  const std::string& Name() const { return _name; }
  // A key set before is written over in place (a gauge sets its value every frame).
  void SetFloat(std::string_view key, float value) {
    if (auto it = _floats.find(key); it != _floats.end())
      it->second = value;
    else
      _floats.emplace(std::string(key), value);
  }
  // The value set under key, or fallback.
  float GetFloat(std::string_view key, float fallback = 0) const {
    auto it = _floats.find(key);
    return it == _floats.end() ? fallback : it->second;
  }
  bool HasFloat(std::string_view key) const { return _floats.find(key) != _floats.end(); }

 private:
  MaterialKind _kind = MaterialKind::None;
  std::string _name;
  std::map<std::string, float, std::less<>> _floats;
};

}  // namespace engine
