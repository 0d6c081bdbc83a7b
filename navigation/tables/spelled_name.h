// Names spelled at compile time from a stem and a level number, as the tables write their keys,
// operations and classes ("Button" and 7 as a sticker code: "Button077").
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace playtree::navigation {

// How a level number n is written after a stem.
enum class NumberForm {
  Plain,        // 7 -> "7", 12 -> "12"
  TwoDigits,    // 7 -> "07"
  StickerCode,  // the two digits and the last one again, 7 -> "077", 21 -> "211"; but 10 -> "101"
};

// A name in its own storage, while a table is built; the table keeps the names packed (below).
class SpelledName {
 public:
  constexpr SpelledName() = default;
  constexpr explicit SpelledName(std::string_view text) { append(text); }

  constexpr SpelledName& append(std::string_view text) {
    if (text.size() > std::size_t{kCapacity} - size_) throw "a spelled name is longer than its storage";
    for (char c : text) text_[size_++] = c;
    return *this;
  }

  constexpr SpelledName& append(int n, NumberForm form) {
    if (n < 0 || n > 99) throw "a level number has at most two digits";
    const char tens = static_cast<char>('0' + n / 10);
    const char ones = static_cast<char>('0' + n % 10);
    if (form != NumberForm::Plain || n >= 10) append({&tens, 1});
    append({&ones, 1});
    if (form == NumberForm::StickerCode) append({n == 10 ? "1" : &ones, 1});
    return *this;
  }

  constexpr std::string_view view() const { return {text_.data(), size_}; }

 private:
  static constexpr unsigned char kCapacity = 27;  // the longest name in the tables has 26 characters
  std::array<char, kCapacity> text_{};
  unsigned char size_ = 0;
};

// A stem followed by a level number.
constexpr SpelledName spelled(std::string_view stem, int n, NumberForm form) {
  return SpelledName(stem).append(n, form);
}

// Names packed one after another into one text, so that a table keeps only their characters:
//   constexpr auto kText = packed<packedSize(kNames)>(kNames);
//   constexpr auto kViews = viewsInto(kText, kNames);  // kViews[i] == kNames[i].view()
template <std::size_t N>
constexpr std::size_t packedSize(const std::array<SpelledName, N>& names) {
  std::size_t size = 0;
  for (const SpelledName& name : names) size += name.view().size();
  return size;
}

template <std::size_t Size, std::size_t N>
consteval std::array<char, Size> packed(const std::array<SpelledName, N>& names) {
  std::array<char, Size> text{};
  std::size_t at = 0;
  for (const SpelledName& name : names) {
    for (char c : name.view()) text[at++] = c;
  }
  return text;
}

template <std::size_t Size, std::size_t N>
consteval std::array<std::string_view, N> viewsInto(const std::array<char, Size>& text,
                                                    const std::array<SpelledName, N>& names) {
  std::array<std::string_view, N> views{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < N; ++i) {
    views[i] = std::string_view(text.data() + at, names[i].view().size());
    at += views[i].size();
  }
  return views;
}

}  // namespace playtree::navigation
