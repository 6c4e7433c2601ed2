/*
 * Passes finished log lines to the engine's log by level; Plain and Info share the info log.
 */
#include "core/Print.h"

#include "engine/Log.h"

namespace Zelmo {

void Print::Write(Level level, const std::string& line) {
  switch (level) {
    case Level::Warn:
      engine::LogWarning(line);
      break;
    case Level::Error:
      engine::LogError(line);
      break;
    case Level::Plain:
    case Level::Info:
      engine::LogInfo(line);
      break;
  }
}

}  // namespace Zelmo
