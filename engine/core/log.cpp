/*
 * Sends an entry to stderr and to the trace, where quiet_ silences only the stderr half.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/trace.h"

namespace playtree {

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enum, which is then named as an error.
  return "error";
}

void Log::write(LogLevel level, const std::string& text) {
  if (!quiet_) std::fprintf(stderr, "playtree: %s: %s\n", levelName(level), text.c_str());
  trace_.emit("log", {{"level", levelName(level)}, {"text", text}});
}

}  // namespace playtree
