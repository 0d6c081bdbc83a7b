#pragma once
// Numbers read from and written as text, exactly: the whole text must be the number, with no
// spaces, no leading '+' and no locale; a float must be finite and within range. std::from_chars and std::to_chars do
// this where the standard library has them for floating point; where it does not (libc++ before 17, which the web build
// uses) the C functions stand in under the same rules.
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace playtree {

namespace detail {
bool readFloat(std::string_view text, float& out);
}

template <class T>
bool readNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    static_assert(std::is_same_v<T, float>, "only float is read in this code base");
    return detail::readFloat(text, out);
  } else {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// The shortest decimal text that reads back as the same float ("0.19" for 0.19f).
std::string shortestText(float value);

}  // namespace playtree
