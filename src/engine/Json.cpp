#include "engine/Json.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Builds the tree from the parser's events. The ordered object looks keys up one by one, so the
// library's own builder takes time quadratic in an object's keys; this one keeps a hash index of
// the keys of each open object and appends new keys straight to its list.
class TreeBuilder {
 public:
  explicit TreeBuilder(Json& root) : _root(root) {}

  const std::string& Error() const { return _error; }

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& key) {
    auto& object = _open.back().value->get_ref<Json::object_t&>();
    auto [at, added] = _open.back().keys.try_emplace(key, object.size());
    // Appended to the list itself: the ordered map's own insertion would search every key.
    if (added) object.Json::object_t::Container::emplace_back(std::move(key), nullptr);
    _slot = &(object.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    _error = std::string("not valid JSON: ") + e.what();
    return false;
  }

 private:
  struct OpenValue {
    Json* value;
    std::unordered_map<std::string, std::size_t> keys;  // an object's keys and their places
  };

  template <class V>
  Json* Place(V&& value) {
    if (_open.empty()) {
      _root = Json(std::forward<V>(value));
      return &_root;
    }
    Json& parent = *_open.back().value;
    if (parent.is_array()) {
      parent.get_ref<Json::array_t&>().emplace_back(std::forward<V>(value));
      return &parent.get_ref<Json::array_t&>().back();
    }
    *_slot = Json(std::forward<V>(value));
    return _slot;
  }

  template <class V>
  bool Add(V&& value) {
    Place(std::forward<V>(value));
    return true;
  }

  bool Open(Json&& container) {
    if (_open.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      _error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    _open.push_back({Place(std::move(container)), {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  std::vector<OpenValue> _open;
  Json* _slot = nullptr;  // the value of the key just read
  std::string _error;
};

}  // namespace

ParsedJson ParseJson(std::string_view text, std::size_t maxBytes) {
  if (text.size() > maxBytes)
    return {std::nullopt, std::to_string(text.size()) + " bytes, over the limit of " + std::to_string(maxBytes)};
  Json root;
  TreeBuilder builder(root);
  try {
    if (Json::sax_parse(text, &builder)) return {std::move(root), {}};
  } catch (const std::exception& e) {
    return {std::nullopt, std::string("not valid JSON: ") + e.what()};
  }
  return {std::nullopt, builder.Error()};
}

}  // namespace engine
