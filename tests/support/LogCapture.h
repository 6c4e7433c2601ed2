#pragma once
// The engine's log kept in memory for as long as its owner lives; the default sink comes back after.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string message;
  };

  LogCapture() : _previous(Current()) {
    Current() = this;
    engine::SetLogSink(Receive);
  }
  ~LogCapture() {
    Current() = _previous;
    if (!_previous) engine::SetLogSink(nullptr);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return _lines; }
  // The messages in the order logged, all of them or those of one level.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const Line& line : _lines) messages.push_back(line.message);
    return messages;
  }
  std::vector<std::string> Messages(engine::LogLevel level) const {
    std::vector<std::string> messages;
    for (const Line& line : _lines)
      if (line.level == level) messages.push_back(line.message);
    return messages;
  }
  // Lines whose message contains `text`.
  int Count(std::string_view text) const {
    int n = 0;
    for (const Line& line : _lines) n += line.message.find(text) != std::string::npos;
    return n;
  }
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { _lines.clear(); }

 private:
  // The sink is a plain function, so it finds the capture through this.
  static LogCapture*& Current() {
    static LogCapture* current = nullptr;
    return current;
  }
  static void Receive(engine::LogLevel level, std::string_view message) {
    Current()->_lines.push_back({level, std::string(message)});
  }

  LogCapture* _previous;
  std::vector<Line> _lines;
};

}  // namespace testing_support
