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
// missing keys keep their defaults, unknown keys are ignored, and a key of the wrong type (or a
// number beyond the field's type, or a required key that is missing) keeps its default with a
// warning; ReadJsonRecord counts those fallbacks so a caller can keep the original before anything
// overwrites it. Malformed text never
// throws: FromJson reports it and returns no record.
#include <concepts>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/JsonFields.h"
#include "engine/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Text longer than this is refused unread. The largest file the game reads, its configuration,
// is about 10 KB and a save well under 1 KB, so 4 MiB leaves room for any growth while keeping
// the parsed tree (about ten times the text at worst) small on a phone.
inline constexpr std::size_t kDefaultMaxJsonBytes = 4u << 20;
// Arrays and objects nested deeper than this are refused: converting and writing values recurse,
// so a deep tree would overflow the stack. Real files nest six levels at most.
inline constexpr int kMaxJsonDepth = 128;

struct ParsedJson {
  std::optional<Json> value;  // nullopt when the text was refused
  std::string error;          // why: not JSON, too large, nested too deep
};

// Parses text in time linear in its size (duplicate keys: the last value wins, at the first key's
// place). Text over maxBytes or nested over kMaxJsonDepth is refused.
ParsedJson ParseJson(std::string_view text, std::size_t maxBytes = kDefaultMaxJsonBytes);

namespace json_detail {
// Fields read since the thread started that kept their default because the stored value could not
// be used. Nested records are read through nlohmann's converters, which carry no context of ours,
// so the count lives here; ReadJsonRecord takes the difference around one read.
inline thread_local int fallbacks = 0;

// Whether the value converts to F without leaving F's range: a number beyond it counts as the
// wrong type, so it never wraps or converts with undefined behaviour.
template <class F>
bool Convertible(const Json& value) {
  if constexpr (std::is_enum_v<F>) {
    return Convertible<std::underlying_type_t<F>>(value);
  } else if constexpr (requires { typename F::mapped_type; }) {
    if (value.is_object())
      for (const Json& element : value)
        if (!Convertible<typename F::mapped_type>(element)) return false;
  } else if constexpr (requires { typename F::value_type; } && !std::is_convertible_v<F, std::string_view>) {
    if (value.is_array())
      for (const Json& element : value)
        if (!Convertible<typename F::value_type>(element)) return false;
  } else if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
    // true is no number, though nlohmann would read it as 1.
    if (value.is_boolean()) return false;
    if constexpr (std::is_integral_v<F>) {
      if (value.is_number_unsigned()) return std::in_range<F>(value.get<std::uint64_t>());
      if (value.is_number_integer()) return std::in_range<F>(value.get<std::int64_t>());
      // A float converts by truncation, with undefined behaviour beyond the type's range.
      if (value.is_number_float()) {
        double d = value.get<double>();
        return d > static_cast<double>(std::numeric_limits<F>::min()) - 1.0 &&
               d < static_cast<double>(std::numeric_limits<F>::max()) + 1.0;
      }
    } else if constexpr (sizeof(F) < sizeof(double)) {
      if (value.is_number_float()) {
        double d = value.get<double>();
        return d >= std::numeric_limits<F>::lowest() && d <= std::numeric_limits<F>::max();
      }
    }
  }
  return true;
}

inline void ReportFallback(std::string_view what) {
  ++fallbacks;
  LogWarning(std::string(what) + "; its default is kept");
}

struct Writer {
  Json& out;
  template <class F>
  void operator()(const char* key, const F& field) {
    out[key] = field;
  }
  template <class F>
  void operator()(const char* key, const F& field, Required) {
    (*this)(key, field);
  }
};
struct Reader {
  const Json& in;
  template <class F>
  void operator()(const char* key, F& field, Required) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null())
      ReportFallback(std::string("JSON key '") + key + "' is missing");
    else
      (*this)(key, field);
  }
  template <class F>
  void operator()(const char* key, F& field) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    try {
      if (!Convertible<F>(*it)) throw std::range_error("out of range");
      F value = it->template get<F>();
      field = std::move(value);
    } catch (const std::exception&) {
      ReportFallback(std::string("JSON key '") + key + "' has the wrong type");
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
  if (!in.is_object()) {
    if (!in.is_null()) json_detail::ReportFallback("a JSON record is not an object");
    return;
  }
  json_detail::Reader r{in};
  record.Fields(r);
}

// The value as JSON text, compact unless pretty (indented by two spaces).
inline std::string DumpJson(const Json& value, bool pretty = false) {
  // Text that is not UTF-8 (cut mid-character, typed by a player) is written with U+FFFD, not thrown.
  return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// The record as JSON text; compact unless pretty.
template <class T>
std::string ToJson(const T& record, bool pretty = false) {
  return DumpJson(Json(record), pretty);
}

template <class T>
struct JsonRecordRead {
  std::optional<T> record;  // nullopt when the text is not JSON or not an object
  int fallbacks = 0;        // fields that kept their default because their value could not be used
};

// Parses text into a record, counting the fields that fell back to their defaults. Logs with
// `what` naming the source when the text is refused (not JSON, not an object, over maxBytes).
template <class T>
JsonRecordRead<T> ReadJsonRecord(std::string_view text, std::string_view what = "JSON",
                                 std::size_t maxBytes = kDefaultMaxJsonBytes) {
  ParsedJson parsed = ParseJson(text, maxBytes);
  if (!parsed.value) {
    LogError(std::string(what) + ": " + parsed.error);
    return {};
  }
  if constexpr (HasFields<T>) {
    if (!parsed.value->is_object()) {
      LogError(std::string(what) + ": expected a JSON object");
      return {};
    }
  }
  int before = json_detail::fallbacks;
  try {
    JsonRecordRead<T> read{parsed.value->template get<T>()};
    read.fallbacks = json_detail::fallbacks - before;
    return read;
  } catch (const std::exception& e) {
    LogError(std::string(what) + ": " + e.what());
    return {};
  }
}

// Parses text into a record. Returns nullopt (and logs with `what` naming the source) when the
// text is not JSON or not an object.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string_view what = "JSON") {
  return ReadJsonRecord<T>(text, what).record;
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
