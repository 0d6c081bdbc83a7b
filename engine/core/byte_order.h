#pragma once
// Unsigned integers read from a file's bytes, as file headers store them. The caller has checked
// that `at + bytes` lies within `b`.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace playtree {

inline std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

inline std::uint32_t littleEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

}  // namespace playtree
