#pragma once
// Interned names: operation and message names are turned into small integers once, at load,
// so that dispatch in the frame loop compares integers, not texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace playtree {

class Name {
 public:
  Name() = default;
  explicit Name(std::string_view text);  // interns the text
  const std::string& text() const;
  std::uint32_t id() const { return id_; }
  bool empty() const { return id_ == 0; }
  friend bool operator==(Name, Name) = default;

 private:
  std::uint32_t id_ = 0;  // 0 is the empty name
};

}  // namespace playtree
