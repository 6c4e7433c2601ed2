#pragma once
// The engine's log kept in memory for as long as its owner lives; the sink before it comes back
// after. An error line is handed on to that sink (and so fails the test, see UnexpectedErrors.h)
// unless the test said it expects it with ExpectError.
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
    _previousSink = engine::SetLogSink(Receive);
  }
  ~LogCapture() {
    Current() = _previous;
    engine::SetLogSink(_previousSink);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Error lines containing `text` are expected from now on (an empty text expects every error).
  void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }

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
    LogCapture& capture = *Current();
    capture._lines.push_back({level, std::string(message)});
    if (level == engine::LogLevel::Error && !capture.IsExpected(message)) {
      if (capture._previousSink)
        capture._previousSink(level, message);
      else
        engine::WriteLogToStderr(level, message);
    }
  }
  bool IsExpected(std::string_view message) const {
    for (const std::string& text : _expectedErrors)
      if (message.find(text) != std::string_view::npos) return true;
    return false;
  }

  LogCapture* _previous;
  engine::LogSink _previousSink = nullptr;
  std::vector<Line> _lines;
  std::vector<std::string> _expectedErrors;
};

}  // namespace testing_support
