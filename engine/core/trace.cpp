#include "engine/core/trace.h"

namespace playtree {

void Trace::writeTo(std::shared_ptr<std::ostream> stream) {
  addSink([stream](const nlohmann::json& line) { *stream << line.dump() << '\n' << std::flush; });
}

void Trace::emit(std::string_view event, nlohmann::json fields) {
  if (sinks_.empty()) return;
  nlohmann::json line = nlohmann::json::object();
  line["frame"] = frame_;
  line["event"] = event;
  for (auto& [key, value] : fields.items()) line[key] = value;
  for (auto& sink : sinks_) sink(line);
}

}  // namespace playtree
