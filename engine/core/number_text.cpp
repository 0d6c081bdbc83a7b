#include "engine/core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace playtree {
namespace {

#if !defined(__cpp_lib_to_chars)
// What from_chars accepts: an optional '-', then digits with at most one '.', then an optional
// exponent. strtof alone would also take spaces, '+', hex and "inf".
bool plainDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.' && !point) point = true;
    else break;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t exponentDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}
#endif

}  // namespace

namespace detail {

bool readFloat(std::string_view text, float& out) {
  float value = 0;
#if defined(__cpp_lib_to_chars)
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
#else
  if (!plainDecimal(text)) return false;
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
#endif
  // "inf" and "nan" read as numbers, but no position, count or time can be one.
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace detail

std::string shortestText(float value) {
#if defined(__cpp_lib_to_chars)
  char shortest[32];
  auto [end, ec] = std::to_chars(shortest, shortest + sizeof shortest, value);
  if (ec == std::errc()) return std::string(shortest, end);
#endif
  // As to_chars does: the fewest significant digits that read back as the same float (nine
  // always do), written fixed or with an exponent, whichever is shorter.
  char scientific[32];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
  char fixed[64];
  for (int decimals = 0; decimals <= 50; ++decimals) {
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
    if (std::strtof(fixed, nullptr) == value) break;
  }
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

}  // namespace playtree
