#pragma once
// A change detector over one or more observables. Check(values...) compares the given values in
// order with the observables' values; at the first difference that observable gets Next(value)
// and OnChange is raised, and the check stops there (later indices are picked up by a later call).
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/ZObservable.h"

namespace Zelmo::Generic {

template <class T>
class ZConditional {
 public:
  std::function<void()> OnChange;

  // The observables are shared with whoever made them; the list is this conditional's own.
  explicit ZConditional(std::vector<std::shared_ptr<ZObservable<T>>> values) : _values(std::move(values)) {}
  template <class... O>
  explicit ZConditional(std::shared_ptr<ZObservable<T>> first, std::shared_ptr<O>... rest)
      : _values{std::move(first), std::move(rest)...} {}

  const std::vector<std::shared_ptr<ZObservable<T>>>& Values() const { return _values; }

  // Does nothing when the number of values differs from the number of observables.
  void Check(std::span<const T> values) {
    if (values.size() != _values.size()) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (_values[i]->Value() == values[i]) continue;
      _values[i]->Next(values[i]);
      if (OnChange) {
        auto onChange = OnChange;  // the handler may replace OnChange
        onChange();
      }
      return;
    }
  }
  void Check(const std::vector<T>& values) { Check(std::span<const T>(values)); }
  // The values on the stack: a check every frame allocates nothing.
  template <class... V>
  void Check(const T& first, const V&... rest) {
    const std::array<T, 1 + sizeof...(V)> values{first, static_cast<T>(rest)...};
    Check(std::span<const T>(values));
  }

 private:
  std::vector<std::shared_ptr<ZObservable<T>>> _values;
};

}  // namespace Zelmo::Generic
