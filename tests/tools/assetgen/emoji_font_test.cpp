/*
 * Tests drawing emoji from the default colour font, the errors for text or files that cannot be
 * used, and the table of pictures. The failure tests catch the exception themselves where the
 * message matters, since it has to name the code point or file at fault.
 */
#include "tools/assetgen/emoji_font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/tools/assetgen/test_support.h"
#include "tools/assetgen/picture_table.h"

namespace assetgen {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(EmojiFont, RendersAKnownEmojiInColour) {
  const EmojiFont font(kDefaultEmojiFont);
  const Image cat = font.render(U"\U0001F431");
  int opaque = 0, coloured = 0;
  for (const Rgba& p : cat.pixels) {
    if (p.a < 128) continue;
    ++opaque;
    // A pixel counts as coloured when its channels differ, so black, white and grey do not; a
    // glyph drawn in one grey tone would fail below.
    coloured += p.r != p.g || p.g != p.b ? 1 : 0;
  }
  // The strike is 109 pixels; the cat's face fills much of it, mostly in orange.
  EXPECT_GT(opaque, 5000);
  EXPECT_GT(coloured, opaque / 2);
}

TEST(EmojiFont, IgnoresTheVariationSelector) {
  const EmojiFont font(kDefaultEmojiFont);
  // U+FE0F only asks for the emoji form of the character before it and has no picture of its own,
  // so the pair must still draw something.
  EXPECT_FALSE(opaqueBounds(font.render(U"\U00002708\U0000FE0F")).empty());
}

TEST(EmojiFont, NamesTheCodePointItCannotDraw) {
  const EmojiFont font(kDefaultEmojiFont);
  try {
    font.render(U"\U00004E00");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(contains(error.what(), "U+4E00")) << error.what();
  }
  // Empty text is an error too, not an empty image.
  EXPECT_THROW(font.render(U""), std::runtime_error);
}

TEST(EmojiFont, RefusesMissingAndBrokenFiles) {
  test::TempDir dir("assetgen-font");
  const auto broken = dir.path() / "broken.ttf";
  std::ofstream(broken) << "this is not a font";
  for (const auto& file : {dir.path() / "missing.ttf", broken}) {
    SCOPED_TRACE(file.string());
    try {
      EmojiFont font(file);
      FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(contains(error.what(), file.string())) << error.what();
    }
  }
}

TEST(EmojiFont, DescribesCodePoints) {
  EXPECT_EQ(describeCodepoints(U"\U0001F431\U0000FE0F"), "U+1F431 U+FE0F");
}

TEST(PictureTable, NamesAreUniqueFileStems) {
  std::set<std::string_view> seen;
  for (const PictureRow& row : pictureTable()) {
    SCOPED_TRACE(std::string(row.name));
    // insert reports false in `second` for a name already present, which is how a duplicate shows
    // up.
    EXPECT_TRUE(seen.insert(row.name).second);
    EXPECT_FALSE(row.theme.empty());
    EXPECT_FALSE(row.emoji.empty());
    // Digits, capitals, spaces and dots are all refused.
    for (char c : row.name) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_');
  }
  // The pointers are compared, so the lookup must return the table's own row, and the cat must
  // stay first in the table.
  EXPECT_EQ(findPicture("cat"), &pictureTable()[0]);
  EXPECT_EQ(findPicture("no such picture"), nullptr);
}

}  // namespace
}  // namespace assetgen
