#pragma once
// A queue of expected items, refilled from the list it was filled from: MatchesPeek follows a
// sequence of inputs (a tutorial's taps, a combination) and starts over at the first mismatch.
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace Zelmo::Generic {

template <class T>
class CSequence {
 public:
  CSequence() = default;
  explicit CSequence(std::vector<T> items) { AddSequences(std::move(items)); }

  // Appends to both the initial list and the queue.
  void AddSequence(T item) {
    _initial.push_back(item);
    _queue.push_back(std::move(item));
  }
  // Replaces the initial list and refills the queue from it.
  void AddSequences(std::vector<T> items) {
    _initial = std::move(items);
    ResetSequences();
  }
  // Refills the queue from the initial list; returns that list.
  const std::vector<T>& ResetSequences() {
    _queue.assign(_initial.begin(), _initial.end());
    return _initial;
  }
  void ClearAll() {
    _queue.clear();
    _initial.clear();
  }
  int Count() const { return static_cast<int>(_queue.size()); }
  // The next item, or none when the queue is empty.
  std::optional<T> DequeueSequence() {
    if (_queue.empty()) return std::nullopt;
    T head = std::move(_queue.front());
    _queue.pop_front();
    return head;
  }
  // True (and the head is taken) when item equals the head; on a mismatch the queue starts over.
  // False on an empty queue.
  bool MatchesPeek(const T& item) {
    if (_queue.empty()) return false;
    if (_queue.front() == item) {
      _queue.pop_front();
      return true;
    }
    ResetSequences();
    return false;
  }

 private:
  std::deque<T> _queue;
  std::vector<T> _initial;
};

}  // namespace Zelmo::Generic
