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
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void SetLogSink(LogSink sink) { g_sink = sink; }

}  // namespace engine
