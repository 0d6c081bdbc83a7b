/*
 * Stamps each event with the current frame and passes it to the sinks in the order they were
 * added; the stream sink writes it as JSON.
 */
#include "engine/core/trace.h"

#include <ostream>

#include "engine/core/json_text.h"
#include "engine/core/trace_json.h"

namespace playtree {

void Trace::writeTo(std::shared_ptr<std::ostream> stream) {
  // The captured pointer keeps the stream alive as long as the sink.
  addSink([stream](const TraceLine& line) { *stream << jsonText(traceJson(line)) << '\n' << std::flush; });
}

void Trace::emit(std::string_view event, std::initializer_list<TraceField> fields) {
  if (sinks_.empty()) return;
  const TraceLine line{frame_, event, std::span<const TraceField>(fields.begin(), fields.size())};
  for (auto& sink : sinks_) sink(line);
}

nlohmann::json traceJson(const TraceLine& line) {
  nlohmann::json json = nlohmann::json::object();
  json["frame"] = line.frame;
  json["event"] = line.event;
  // A repeated name overwrites, so a field called "frame" would replace the frame number.
  for (const TraceField& field : line.fields)
    std::visit([&](const auto& value) { json[std::string(field.name)] = value; }, field.value);
  return json;
}

}  // namespace playtree
