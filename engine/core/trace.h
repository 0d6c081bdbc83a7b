#pragma once
// The trace: what the game did, one JSON object a line, each with the frame and the event name.
// Emitting needs no JSON library: a line's fields are texts, numbers, flags or null, and a sink
// that wants JSON turns the line into it (engine/core/trace_json.h).
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/trace_line.h"

namespace playtree {

class Trace {
 public:
  using Sink = std::function<void(const TraceLine&)>;
  // Lines go to every sink; with none, emitting costs nothing beyond the check.
  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void writeTo(std::shared_ptr<std::ostream> stream);  // one JSON object a line
  bool enabled() const { return !sinks_.empty(); }
  void setFrame(long frame) { frame_ = frame; }
  long frame() const { return frame_; }
  void emit(std::string_view event, std::initializer_list<TraceField> fields = {});

 private:
  std::vector<Sink> sinks_;
  long frame_ = 0;
};

}  // namespace playtree
