#pragma once
// JSON conversion of plain records. A record lists its fields in declaration order:
//
//   struct Progress {
//     int coins = 0;
//     std::vector<int> levels;
//     template <class V> void Fields(V& v) { v("coins", coins); v("levels", levels); }
//   };
//
// Keys are written in that order; output is compact unless pretty is asked for. On reading,
// missing keys keep their defaults, unknown keys are ignored, and a key of the wrong type keeps its
// default with a warning. Malformed text never throws: FromJson reports it and returns no record.
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace json_detail {
// Whether the value converts to F: a float beyond an integer type's range would convert with
// undefined behaviour, so it counts as the wrong type.
template <class F>
bool Convertible(const Json& value) {
  if constexpr (std::is_integral_v<F> && !std::is_same_v<F, bool>) {
    if (value.is_number_float()) {
      double d = value.get<double>();
      return d > static_cast<double>(std::numeric_limits<F>::min()) - 1.0 &&
             d < static_cast<double>(std::numeric_limits<F>::max()) + 1.0;
    }
  }
  return true;
}

struct Writer {
  Json& out;
  template <class F>
  void operator()(const char* key, const F& field) {
    out[key] = field;
  }
};
struct Reader {
  const Json& in;
  template <class F>
  void operator()(const char* key, F& field) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    try {
      if (!Convertible<F>(*it)) throw std::range_error("out of range");
      F value = it->template get<F>();
      field = std::move(value);
    } catch (const std::exception&) {
      LogWarning(std::string("JSON key '") + key + "' has the wrong type; its default is kept");
    }
  }
};
}  // namespace json_detail

// Any record with a template Fields(visitor) member.
template <class T>
concept HasFields = requires(T& t, json_detail::Writer& w) {
  t.Fields(w);
};

template <HasFields T>
Json ToJsonValue(const T& record) {
  Json out = Json::object();
  json_detail::Writer w{out};
  const_cast<T&>(record).Fields(w);
  return out;
}

template <HasFields T>
void FromJsonValue(const Json& in, T& record) {
  if (!in.is_object()) return;
  json_detail::Reader r{in};
  record.Fields(r);
}

// The record as JSON text; compact unless pretty.
template <class T>
std::string ToJson(const T& record, bool pretty = false) {
  Json j = record;
  // Text that is not UTF-8 (cut mid-character, typed by a player) is written with U+FFFD, not thrown.
  return j.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Parses text into a record. Returns nullopt (and logs with `what` naming the source) when the
// text is not JSON or not an object.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string_view what = "JSON") {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    LogError(std::string(what) + ": not valid JSON");
    return std::nullopt;
  }
  if constexpr (HasFields<T>) {
    if (!j.is_object()) {
      LogError(std::string(what) + ": expected a JSON object");
      return std::nullopt;
    }
  }
  try {
    return j.get<T>();
  } catch (const std::exception& e) {
    LogError(std::string(what) + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine

// Records convert wherever nlohmann/json converts values, nested records and containers included.
namespace nlohmann {
template <engine::HasFields T>
struct adl_serializer<T, void> {
  template <class J>
  static void to_json(J& j, const T& record) {
    j = engine::ToJsonValue(record);
  }
  template <class J>
  static void from_json(const J& j, T& record) {
    engine::FromJsonValue(j, record);
  }
};
}  // namespace nlohmann
