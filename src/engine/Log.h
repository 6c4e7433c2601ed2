#pragma once
// The engine's own log: one line per message on stderr. Bad data is reported here and the caller
// goes on with a safe default.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Writes "[level] message" to stderr, or hands the message as it stands to the sink installed by
// SetLogSink. On stderr the message's colour markup (<color=NAME>text</color>, as text labels read
// it) shows as terminal colours when stderr is a terminal (and NO_COLOR is not set), and is taken
// out otherwise (files, CI logs); the text itself is written as it is.
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Tests capture log lines through this; nullptr restores stderr. Returns the sink it replaces, so
// a capture can hand lines on and put it back.
using LogSink = void (*)(LogLevel, std::string_view);
LogSink SetLogSink(LogSink sink);
// What Log does when no sink is installed.
void WriteLogToStderr(LogLevel level, std::string_view message);
// The message with its colour markup as ANSI colours (forTerminal) or taken out.
std::string RenderLogMarkup(std::string_view message, bool forTerminal);

}  // namespace engine
