// Colour emoji rendering: SDL_ttf 2.20 draws the bitmap strikes of a CBDT font in colour.
#pragma once

#include <filesystem>
#include <string_view>

#include "tools/assetgen/image.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

inline constexpr const char* kDefaultEmojiFont =
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class EmojiFont {
 public:
  // Throws when the file cannot be opened as a font.
  explicit EmojiFont(const std::filesystem::path& file);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // Renders one emoji (a code point sequence) at the font's own strike size on a transparent
  // background. Throws, naming the code point, when the font has no glyph for part of it.
  Image render(std::u32string_view codepoints) const;

 private:
  std::filesystem::path file_;
  TTF_Font* font_ = nullptr;
};

// "U+1F431 U+FE0F" style text for messages.
std::string describeCodepoints(std::u32string_view codepoints);

}  // namespace assetgen
