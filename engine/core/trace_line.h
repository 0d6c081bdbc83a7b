#pragma once
// One line of the trace as it is emitted: the frame, the event name and its fields, each a text,
// number, flag or null. Emitting one needs no JSON library (see trace.h and trace_json.h).
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

namespace playtree {

// A field's value. A text is a view: a line lives only while the sinks are handed it.
using TraceValue = std::variant<std::nullptr_t, bool, long long, double, std::string_view>;

struct TraceField {
  std::string_view name;
  TraceValue value;
};

struct TraceLine {
  long frame = 0;
  std::string_view event;
  std::span<const TraceField> fields;
};

}  // namespace playtree
