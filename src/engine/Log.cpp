/*
 * Hands each message to the installed sink or, without one, to a standard stream with its level in
 * front. On the stream route the rich text parser splits the message into spans, which are joined
 * again with or without ANSI colours. The sink gets the raw message, markup included.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/RichText.h"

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

bool StderrIsTerminal() {
  // Worked out on the first call and kept, so later changes to NO_COLOR or stderr go unnoticed. An
  // empty NO_COLOR still counts as set.
  static const bool terminal = isatty(STDERR_FILENO) && !std::getenv("NO_COLOR");
  return terminal;
}

// 24-bit foreground colour.
std::string AnsiColor(const Color& c) {
  // Rounds to the nearest step: 0.5 gives 127.5, written as 128.
  auto channel = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255))); };
  return "\x1b[38;2;" + channel(c.r) + ";" + channel(c.g) + ";" + channel(c.b) + "m";
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (g_sink)
    g_sink(level, message);
  else
    WriteLogToStderr(level, message);
}

void WriteLogToStderr(LogLevel level, std::string_view message) {
  std::string line = RenderLogMarkup(message, StderrIsTerminal());
#if defined(__EMSCRIPTEN__)
  // The page writes standard output at the console's log level, standard error as its warnings
  // and errors (web/shell.html): information is no warning.
  std::FILE* out = level == LogLevel::Info ? stdout : stderr;
#else
  std::FILE* out = stderr;
#endif
  // The message is an argument, not the format, so a percent sign in it prints as it is.
  std::fprintf(out, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

std::string RenderLogMarkup(std::string_view message, bool forTerminal) {
  // Serves as the base colour, so text outside the tags comes back with it and gets no escape
  // codes.
  constexpr Color kUncoloured{-1, -1, -1, -1};  // no tag yields it
  std::string out;
  for (const RichSpan& span : ParseRichText(message, kUncoloured, false)) {
    if (forTerminal && span.color != kUncoloured)
      out += AnsiColor(span.color) + span.text + "\x1b[0m";
    else
      out += span.text;
  }
  return out;
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = g_sink;
  g_sink = sink;
  return previous;
}

}  // namespace engine
