#pragma once
// List helpers. "None" is the empty value of the element type (T{}: nullptr for pointers).
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/MathExtensions.h"

namespace Zelmo {

class ListExt {
 public:
  template <class T, class F>
  static auto Map(const std::vector<T>& list, F&& mapper) {
    std::vector<std::decay_t<decltype(mapper(list.front()))>> out;
    out.reserve(list.size());
    for (const T& item : list) out.push_back(mapper(item));
    return out;
  }
  template <class T, class A, class F>
  static A Fold(const std::vector<T>& list, A initial, F&& reducer) {
    for (const T& item : list) initial = reducer(std::move(initial), item);
    return initial;
  }
  // iter(item, index); the count is read again each step, so iter may shrink or grow the list.
  template <class T, class F>
  static void Loop(std::vector<T>& list, F&& iter) {
    for (std::size_t i = 0; i < list.size(); ++i) iter(list[i], static_cast<int>(i));
  }
  // iter(item, index, isFirst, isLast).
  template <class T, class F>
  static void LoopWithPointer(std::vector<T>& list, F&& iter) {
    for (std::size_t i = 0; i < list.size(); ++i) iter(list[i], static_cast<int>(i), i == 0, i + 1 == list.size());
  }
  // The same from the last index down to 0.
  template <class T, class F>
  static void LoopReverse(std::vector<T>& list, F&& iter) {
    for (std::size_t i = list.size(); i-- > 0;)
      if (i < list.size()) iter(list[i], static_cast<int>(i), i == 0, i + 1 == list.size());
  }
  template <class T>
  static void Swap(std::vector<T>& list, int a, int b) {
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  }
  // Fisher-Yates from the end.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int m = static_cast<int>(list.size()); m >= 2; --m) Swap(list, m - 1, MathExtensions::GetRandom().Next(0, m));
  }
  template <class T>
  static bool IsEqual(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
  }
  // Every item of list2 is in list1 (and, when asked, the counts are equal).
  template <class T>
  static bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
    if (shouldSameSize && list1.size() != list2.size()) return false;
    return std::all_of(list2.begin(), list2.end(),
                       [&](const T& item) { return std::find(list1.begin(), list1.end(), item) != list1.end(); });
  }
  // The first item that is not none.
  template <class T>
  static T GetNullable(const std::vector<T>& list) {
    for (const T& item : list)
      if (item != T{}) return item;
    return T{};
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  template <class T>
  static T First(const std::vector<T>* list) {
    return list && !list->empty() ? list->front() : T{};
  }
  template <class T>
  static T First(const std::vector<T>& list) {
    return First(&list);
  }
  template <class T>
  static bool IsEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  template <class T>
  static bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  // Removes every matching item and returns them, in order.
  template <class T, class P>
  static std::vector<T> RemoveWhere(std::vector<T>& list, P&& predicate) {
    std::vector<T> removed;
    std::vector<T> kept;
    for (T& item : list) (predicate(item) ? removed : kept).push_back(std::move(item));
    list = std::move(kept);
    return removed;
  }
  // found(first match), or notFound() when none matches.
  template <class T, class P, class F>
  static void TryFind(const std::vector<T>& list, P&& predicate, F&& found, std::function<void()> notFound = {}) {
    auto it = std::find_if(list.begin(), list.end(), predicate);
    if (it != list.end())
      found(*it);
    else if (notFound)
      notFound();
  }
  template <class T>
  static std::vector<T> Combine(std::initializer_list<std::vector<T>> lists) {
    std::vector<T> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
  }
  template <class T>
  static T& Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return list.back();
  }
  template <class T>
  static T RemoveLast(std::vector<T>& list) {
    if (list.empty()) return T{};
    T item = std::move(list.back());
    list.pop_back();
    return item;
  }
  // The item, or none outside [0, count).
  template <class T>
  static T TryGet(const std::vector<T>* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return T{};
    return (*list)[static_cast<std::size_t>(index)];
  }
  template <class T>
  static T TryGet(const std::vector<T>& list, int index) {
    return TryGet(&list, index);
  }
  template <class T, std::size_t N>
  static std::vector<T> ToList(const T (&array)[N]) {
    return std::vector<T>(array, array + N);
  }
  // The items' string forms joined by separator.
  template <class T>
  static std::string Flatten(const std::vector<T>& items, char separator) {
    std::ostringstream out;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) out << separator;
      out << items[i];
    }
    return out.str();
  }
  template <class T>
  static T PickRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(MathExtensions::GetRandom().Next(0, static_cast<int>(list.size())))];
  }
  // min(count, size) distinct items drawn without replacement, in draw order.
  template <class T>
  static std::vector<T> PickRandoms(const std::vector<T>& list, int count) {
    std::vector<T> pool = list;
    std::vector<T> picked;
    while (count-- > 0 && !pool.empty()) {
      auto index = static_cast<std::size_t>(MathExtensions::GetRandom().Next(0, static_cast<int>(pool.size())));
      picked.push_back(pool[index]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
  }
  template <class T>
  static bool IsLastIdx(const std::vector<T>& list, int index) {
    return !list.empty() && index == static_cast<int>(list.size()) - 1;
  }
  // Appends item unless some item matches predicate; true when appended.
  template <class T, class P>
  static bool AddIfNotExist(std::vector<T>& list, T item, P&& predicate) {
    if (std::any_of(list.begin(), list.end(), predicate)) return false;
    list.push_back(std::move(item));
    return true;
  }
  template <class T, class P>
  static bool TrueIf(const std::vector<T>& list, P&& predicate) {
    return std::any_of(list.begin(), list.end(), predicate);
  }
  // True with the first item seen a second time.
  template <class T>
  static bool HasDuplicate(const std::vector<T>& items, T& first) {
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (items[j] == items[i]) {
          first = items[i];
          return true;
        }
    first = T{};
    return false;
  }
};

}  // namespace Zelmo
