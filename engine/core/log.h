#pragma once
// The engine log: info, warning and error entries, to stderr and to the trace.
#include <string>
#include <unordered_set>

#include "engine/core/content_problem.h"

namespace playtree {

class Trace;

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  explicit Log(Trace& trace) : trace_(trace) {}
  void info(const std::string& text) { write(LogLevel::Info, text); }
  void warning(const std::string& text) { write(LogLevel::Warning, text); }
  void error(const std::string& text) { write(LogLevel::Error, text); }
  void write(LogLevel level, const std::string& text);
  // A warning written once for each text (a missing picture is named once, not every frame).
  void warningOnce(const std::string& text) {
    if (warned_.insert(text).second) warning(text);
  }
  // A problem with content, written as describe() writes it: the shape of every content warning.
  void warning(const ContentProblem& problem) { warning(describe(problem)); }
  void warningOnce(const ContentProblem& problem) { warningOnce(describe(problem)); }
  void error(const ContentProblem& problem) { error(describe(problem)); }
  void setQuiet(bool quiet) { quiet_ = quiet; }  // nothing to stderr; the trace still has it all

 private:
  Trace& trace_;
  bool quiet_ = false;
  std::unordered_set<std::string> warned_;
};

const char* levelName(LogLevel level);

}  // namespace playtree
