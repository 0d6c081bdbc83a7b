// Labels in the window, in Arabic, Chinese, Japanese, Cyrillic and Latin scripts: each is drawn
// where its object stands, as the shaped glyphs the text module renders, not as empty boxes.
#include <SDL_ttf.h>

#include "engine/text/text_renderer.h"
#include "tests/app/window_support.h"

namespace playtree::testing {
namespace {

const std::string kPack = std::string(PLAYTREE_FIXTURES) + "/window_pixels";

// The ink of a label (white on black), as a mask over a box of the screen.
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> ink;
  int count() const { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }
};

Mask screenMask(const Picture& shot, int cx, int cy, int w, int h) {
  Mask m{w, h, std::vector<bool>(static_cast<std::size_t>(w * h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb c = shot.at(cx - w / 2 + x, cy + h / 2 - 1 - y);  // rows from the top
      m.ink[static_cast<std::size_t>(y * w + x)] = c.r + c.g + c.b > 3 * 128;
    }
  return m;
}

Mask referenceMask(const std::string& text, int pixelHeight, text::Hint hint) {
  text::FontLibrary fonts;
  text::TextStyle style;
  style.pixelSize = pixelHeight;
  style.alignment = text::Alignment::Center;
  style.hint = hint;
  SDL_Surface* s = text::renderText(fonts, text, style);
  EXPECT_NE(s, nullptr) << text;
  if (!s) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  Mask m{rgba->w, rgba->h, std::vector<bool>(static_cast<std::size_t>(rgba->w * rgba->h))};
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      m.ink[static_cast<std::size_t>(y * rgba->w + x)] =
          static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 128;
  SDL_FreeSurface(rgba);
  return m;
}

// Of the pixels inked in either mask, the share inked in both.
double overlap(const Mask& a, const Mask& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.ink.size() && i < b.ink.size(); ++i) {
    both += a.ink[i] && b.ink[i];
    either += a.ink[i] || b.ink[i];
  }
  return either ? static_cast<double>(both) / either : 0;
}

TEST_F(WindowTest, LabelsInEveryScriptAreDrawnAsTheirShapedGlyphs) {
  std::string shot = tempFile("labels.png");
  auto run = runPlaytree({"--content", kPack, "--scene", "Labels", "--frames", "3", "--screenshot", shot});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find("warning"), std::string::npos) << run.errors;
  auto picture = Picture::load(shot);
  ASSERT_TRUE(picture);
  // Size 80 in hundredths of a world unit, and one unit is 72 pixels on a 720-pixel-high screen.
  const int pixelHeight = 58;
  struct Label {
    const char* text;
    float x, y;
    text::Hint hint;
  };
  for (Label l : {Label{"العربية", -4, 2.5f, text::Hint::Chinese},
                  Label{"中文", 4, 2.5f, text::Hint::Chinese},
                  Label{"日本語", 0, 0, text::Hint::Japanese},
                  Label{"Русский", -4, -2.5f, text::Hint::Chinese},
                  Label{"Français", 4, -2.5f, text::Hint::Chinese}}) {
    Mask expected = referenceMask(l.text, pixelHeight, l.hint);
    ASSERT_GT(expected.count(), 200) << l.text;
    int cx = 640 + static_cast<int>(l.x * 72), cy = 360 + static_cast<int>(l.y * 72);
    Mask drawn = screenMask(*picture, cx, cy, expected.width, expected.height);
    EXPECT_GT(overlap(drawn, expected), 0.6) << l.text << ": the window's label differs from the shaped text";
  }
}

TEST(WindowTextReference, BoxesAreToldApartFromGlyphs) {
  // The comparison above can fail: the same label drawn as placeholder boxes barely overlaps it.
  text::FontLibrary noFonts({"/nonexistent"});
  text::TextStyle style;
  style.pixelSize = 58;
  style.alignment = text::Alignment::Center;
  SDL_Surface* boxes = text::renderText(noFonts, "中文", style);
  ASSERT_NE(boxes, nullptr);
  Mask boxMask{boxes->w, boxes->h, std::vector<bool>(static_cast<std::size_t>(boxes->w * boxes->h))};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(boxes, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      boxMask.ink[static_cast<std::size_t>(y * rgba->w + x)] =
          static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 128;
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(boxes);
  Mask glyphs = referenceMask("中文", 58, text::Hint::Chinese);
  EXPECT_LT(overlap(boxMask, glyphs), 0.6);
}

}  // namespace
}  // namespace playtree::testing
