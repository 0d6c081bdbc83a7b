#pragma once
// UTF-8 to code points and back. Decoding never fails: each invalid byte sequence becomes one
// U+FFFD, so broken content shows a visible mark instead of corrupting the text after it.
#include <string>
#include <string_view>

namespace playtree::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t codePoint);  // code points above U+10FFFF or surrogates append U+FFFD

}  // namespace playtree::text
