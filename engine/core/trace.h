#pragma once
// The trace: what the game did, one JSON object a line, each with the frame and the event name.
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace playtree {

class Trace {
 public:
  using Sink = std::function<void(const nlohmann::json&)>;
  // Events go to every sink; with none, emitting costs nothing beyond the check.
  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void writeTo(std::shared_ptr<std::ostream> stream);
  bool enabled() const { return !sinks_.empty(); }
  void setFrame(long frame) { frame_ = frame; }
  long frame() const { return frame_; }
  // Adds "frame" and "event" to the given fields and hands the line to the sinks.
  void emit(std::string_view event, nlohmann::json fields = nlohmann::json::object());

 private:
  std::vector<Sink> sinks_;
  long frame_ = 0;
};

}  // namespace playtree
