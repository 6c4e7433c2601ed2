#pragma once
// Small generic utilities.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Math.h"

namespace engine {
class World;
}

namespace Zelmo {

class Utils {
 public:
  // ifNotNull(obj) when obj is present, else the empty value of U (nullptr, 0, false, "").
  template <class T, class F>
  static auto CheckNull(const T& obj, F&& ifNotNull) -> std::decay_t<decltype(ifNotNull(obj))> {
    using U = std::decay_t<decltype(ifNotNull(obj))>;
    if (obj) return ifNotNull(obj);
    return U{};
  }
  // success(t as TOut*) when t is a TOut; otherwise nothing.
  template <class TOut, class TIn, class F>
  static void TryCastTo(TIn* t, F&& success) {
    if (auto* out = dynamic_cast<TOut*>(t)) success(out);
  }
  // (reference width / reference height) / (screen width / screen height), in pixels; above 1
  // when the screen is narrower than the reference.
  static float AspectRatioScaler(const engine::World& world, engine::Vec2 referenceResolution);
  // Runs the callback only inside an editor; this game has none, so it never does.
  template <class F>
  static void EditorOnly(F&&) {}

  // The readable name of a type, for messages.
  template <class T>
  static std::string TypeName() {
    const char* mangled = typeid(T).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
  }
};

}  // namespace Zelmo
