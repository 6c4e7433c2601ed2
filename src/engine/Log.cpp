#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink g_sink = nullptr;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (g_sink)
    g_sink(level, message);
  else
    WriteLogToStderr(level, message);
}

void WriteLogToStderr(LogLevel level, std::string_view message) {
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = g_sink;
  g_sink = sink;
  return previous;
}

}  // namespace engine
