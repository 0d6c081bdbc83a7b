// The renderer's frame list: a frame that shows the same as the last drawn one is known to be the
// same, every visible change is seen, and stacks of full-size layers are drawn as one flattened
// picture with the same pixels, the draw order kept.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/render/scene_renderer.h"
#include "engine/runtime/overlay.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// The pictures land under assets, where the scenes' "pictures/..." names point. SDL_FillRect
// stores the alpha as given instead of blending.
void writePicture(const TempContent& content, const std::string& name, int size, SDL_Color colour) {
  std::filesystem::create_directories(content.root() / "assets/pictures");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
  IMG_SavePNG(s, (content.root() / "assets/pictures" / name).c_str());
  SDL_FreeSurface(s);
}

// A clear picture with one opaque square of `square` pixels at (4, 4): a colouring page's part.
void writePart(const TempContent& content, const std::string& name, int size, int square) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  SDL_Rect box{4, 4, square, square};
  SDL_FillRect(s, &box, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  IMG_SavePNG(s, (content.root() / "assets/pictures" / name).c_str());
  SDL_FreeSurface(s);
}

// A black background under a screen-space red layer at the centre.
const std::string kCameraAndRedLayer = R"(
    { "id": "cam", "name": "Main Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 5, "background": [0, 0, 0, 1] } ] },
    { "name": "Red", "space": "screen", "position": [160, 90, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/red.png", "order": 1 } ] })";

// Screen-space sprites at the centre: a red layer and a half-green one over it, and optionally a
// small white square ordered between them.
std::string layersScene(bool whiteBetween) {
  std::string white = whiteBetween ? R"(, { "name": "White", "space": "screen", "position": [160, 90, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/white.png", "order": 2 } ] })"
                                   : "";
  return R"({ "objects": [)" + kCameraAndRedLayer + R"(,
    { "name": "Green", "space": "screen", "position": [160, 90, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/green.png", "order": 3 } ] },
    { "name": "Label", "space": "screen", "position": [60, 150, 0],
      "components": [ { "type": "Text", "text": "Hi", "size": 20 } ] })" +
         white + "]}";
}

// A red page with a small part over it, as a colouring page is stacked.
std::string partScene() {
  return R"({ "objects": [)" + kCameraAndRedLayer + R"(,
    { "name": "Part", "space": "screen", "position": [160, 90, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/part.png", "order": 2 } ] } ]})";
}

// Two parts alone, clear around them, flipped as a mirrored page is: one of 8 pixels at (4, 4) of
// the picture and one of 16 there.
std::string clearMarginsScene() {
  return R"({ "objects": [
    { "id": "cam", "name": "Main Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 5, "background": [0, 0, 0, 1] } ] },
    { "name": "Small", "space": "screen", "position": [160, 90, 0], "scale": [-1, 1, 1],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/part.png", "order": 2 } ] },
    { "name": "Large", "space": "screen", "position": [160, 90, 0], "scale": [-1, 1, 1],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/large_part.png", "order": 1,
                        "color": [0, 0, 1, 1] } ] } ]})";
}

// The red page with its part drawn at half its size: a 32x32 square at the centre.
std::string smallPageScene() {
  return R"({ "objects": [
    { "id": "cam", "name": "Main Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 5, "background": [0, 0, 0, 1] } ] },
    { "name": "Red", "space": "screen", "position": [160, 90, 0], "scale": [0.5, 0.5, 1],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/red.png", "order": 1 } ] },
    { "name": "Part", "space": "screen", "position": [160, 90, 0], "scale": [0.5, 0.5, 1],
      "components": [ { "type": "SpriteRenderer", "sprite": "pictures/part.png", "order": 2 } ] } ]})";
}

// The same page drawn at 0.45 of its size: 28.8 pixels a side.
std::string smallerPageScene() {
  std::string scene = smallPageScene();
  for (std::size_t at; (at = scene.find("[0.5, 0.5, 1]")) != std::string::npos;)
    scene.replace(at, 13, "[0.45, 0.45, 1]");
  return scene;
}

// A label as a white block ten pixels a letter wide: enough for the renderer, without fonts.
SDL_Surface* blockLetters(const Text& text, int pixelHeight) {
  // "Hi" becomes 20 pixels wide, and "Ho" gives the very same block, so a change between them can
  // be noticed only from the text itself, not from the picture.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
      0, 10 * static_cast<int>(text.text.size()), pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  return s;
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    writePicture(content, "red.png", 64, {255, 0, 0, 255});
    writePicture(content, "green.png", 64, {0, 255, 0, 128});
    writePicture(content, "blue.png", 64, {0, 0, 255, 255});
    writePicture(content, "white.png", 16, {255, 255, 255, 255});
    writePart(content, "part.png", 64, 8);
    writePart(content, "large_part.png", 64, 16);
  }
  ~RenderTest() override {
    renderer.reset();
    if (target) SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
  }
  bool open(const std::string& scene) {
    if (!harness.open(scene)) return false;
    target = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<SceneRenderer>(target, harness.engine(), blockLetters);
    return true;
  }
  SDL_Color pixel(int x, int y) const {  // from the top-left
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  Object& object(const std::string& name) { return *harness.find(name); }

  TempContent content{{{"scenes/Layers.json", layersScene(false)},
                       {"scenes/Between.json", layersScene(true)},
                       {"scenes/Part.json", partScene()},
                       {"scenes/ClearMargins.json", clearMarginsScene()},
                       {"scenes/SmallPage.json", smallPageScene()},
                       {"scenes/SmallerPage.json", smallerPageScene()}}};
  EngineHarness harness{content.root(), Platform::Linux, kWidth, kHeight};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = nullptr;
  std::unique_ptr<SceneRenderer> renderer;
};

::testing::AssertionResult near(SDL_Color actual, SDL_Color expected) {
  // Leaves room for blending that rounds a step or two differently; alpha is not compared.
  auto off = [](int a, int b) { return std::abs(a - b) > 2; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ") instead of (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
  return ::testing::AssertionSuccess();
}

// Draws nothing: being open and the revision number are all it can change, so its two cases test
// those signals alone.
struct Card : Overlay {
  bool open = false;
  std::uint64_t look = 0;
  bool isOpen() const override { return open; }
  void tap() override {}
  void draw(OverlayCanvas&, int, int) override {}
  std::uint64_t revision() const override { return look; }
};

TEST_F(RenderTest, AFrameIsNewOnlyWhenSomethingVisibleChanged) {
  Card card;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes pile up, so their order matters: the label is edited before it is hidden, and the
  // card opens before its revision moves, since neither edit would be visible otherwise.
  const std::vector<Case> cases = {
      {"a move",
       [&] {
         object("Red").setLocalPosition({150, 90, 0});
       }},
      {"a tint",
       [&] {
         object("Red").get<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
       }},
      {"a picture",
       [&] {
         object("Green").get<SpriteRenderer>()->sprite = Sprite{"pictures/blue.png", {}};
       }},
      {"a text", [&] { object("Label").get<Text>()->text = "Ho"; }},
      {"a text colour",
       [&] {
         object("Label").get<Text>()->color = {1, 0, 0, 1};
       }},
      {"an object hidden", [&] { object("Label").setActive(false); }},
      {"the background",
       [&] {
         harness.engine().mainCamera()->background = {0, 0, 1, 1};
       }},
      {"the screen size", [&] { harness.engine().setScreenSize(kWidth, kHeight - 20); }},
      {"an overlay opening", [&] { card.open = true; }},
      {"an open overlay's animation", [&] { card.look = 1; }},
  };
  ASSERT_TRUE(open("Layers"));
  harness.engine().addOverlay(card);
  EXPECT_TRUE(renderer->prepare()) << "nothing drawn yet";
  renderer->draw();
  // A frame that passes with no change must not count as a new picture, though the frame number
  // moves on.
  harness.frame();
  EXPECT_FALSE(renderer->prepare()) << "a still frame";
  for (const Case& c : cases) {
    c.change();
    harness.frame();
    EXPECT_TRUE(renderer->prepare()) << c.what;
    renderer->draw();
    harness.frame();
    EXPECT_FALSE(renderer->prepare()) << c.what << ", once drawn";
  }
  // The card is a local and the harness outlives it, so the engine must let go of it here.
  harness.engine().removeOverlay(card);
}

TEST_F(RenderTest, StackedLayersAreDrawnAsOneFlattenedPictureWithTheSamePixels) {
  ASSERT_TRUE(open("Layers"));
  renderer->draw();
  // Red and Green have the same size and place with nothing ordered between them, so they form one
  // stack.
  EXPECT_EQ(renderer->flattenedStacks(), 1u);
  // Alpha 128 adds 128 of green and keeps 127/255 of the red below: 127.
  EXPECT_TRUE(near(pixel(160, 90), {127, 128, 0, 255})) << "half green over red";
  EXPECT_TRUE(near(pixel(10, 90), {0, 0, 0, 255})) << "the background";
  // One layer is 4096 of 57600 pixels, about 0.071 of the screen. The clear and two separate
  // layers would already make 1.142, so staying under that shows the stack was drawn once.
  double oneLayer = 64.0 * 64 / (kWidth * kHeight);
  EXPECT_LT(renderer->overdraw(), 1 + 2 * oneLayer) << "the clear, the page once and the label";

  object("Red").get<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
  EXPECT_TRUE(renderer->prepare());
  renderer->draw();
  EXPECT_EQ(renderer->flattenedStacks(), 1u) << "the old flattening released";
  // Red at half strength over black is about 128, and the green above keeps half of that: 64.
  EXPECT_TRUE(near(pixel(160, 90), {64, 128, 0, 255})) << "half green over a half-clear red";
}

// Colouring a part redraws its share of the page only, with the pixels a whole flattening gives.
TEST_F(RenderTest, ARetintedLayerRedrawsOnlyItsShareOfThePage) {
  ASSERT_TRUE(open("Part"));
  renderer->draw();
  ASSERT_EQ(renderer->flattenedStacks(), 1u);
  EXPECT_EQ(renderer->composedPixels(), 64u * 64u) << "a new page is composed whole";
  const SDL_Color blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  for (SDL_Color colour : {blue, green, blue}) {
    const std::uint64_t before = renderer->composedPixels();
    object("Part").get<SpriteRenderer>()->color = {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1};
    EXPECT_TRUE(renderer->prepare());
    renderer->draw();
    EXPECT_EQ(renderer->composedPixels() - before, 8u * 8u) << "the part's box alone";
    EXPECT_EQ(renderer->flattenedStacks(), 1u);
    // The page is drawn 64x64 at the centre: the part's square at (4, 4) from its top left.
    EXPECT_TRUE(near(pixel(160 - 32 + 6, 90 - 32 + 6), colour));
    EXPECT_TRUE(near(pixel(160 - 32 + 20, 90 - 32 + 20), {255, 0, 0, 255})) << "the rest of the page kept";
  }
}

// A page's clear margins are not copied at all, and what it shows stays where it was, mirrored too.
TEST_F(RenderTest, AFlattenedPageIsCopiedOnlyAroundWhatItsLayersShow) {
  ASSERT_TRUE(open("ClearMargins"));
  renderer->draw();
  ASSERT_EQ(renderer->flattenedStacks(), 1u);
  const double shownBox = 18.0 * 18 / (kWidth * kHeight);  // the parts' 16x16 and a texel around it
  EXPECT_LT(renderer->overdraw(), 1 + shownBox + 1e-9);
  // Mirrored, the parts' corner (4, 4) of the picture is at (59, 4) of the 64x64 page on screen.
  const int right = 160 + 32 - 1, top = 90 - 32;
  EXPECT_TRUE(near(pixel(right - 6, top + 6), {255, 255, 255, 255})) << "the small part over the large";
  EXPECT_TRUE(near(pixel(right - 16, top + 16), {0, 0, 255, 255})) << "the large part";
  EXPECT_TRUE(near(pixel(right - 24, top + 24), {0, 0, 0, 255})) << "the clear margin";
  EXPECT_TRUE(near(pixel(160 - 26, top + 6), {0, 0, 0, 255})) << "not unmirrored";
  object("Large").get<SpriteRenderer>()->color = {0, 1, 0, 1};
  renderer->draw();
  EXPECT_TRUE(near(pixel(right - 16, top + 16), {0, 255, 0, 255})) << "a retint in the same place";
  EXPECT_LT(renderer->overdraw(), 1 + shownBox + 1e-9);
}

// A page drawn at half its pictures' size is made at that size: a retint recomposes a quarter of
// the pixels, and the part still shows where it is, averaged with what is around it.
TEST_F(RenderTest, APageDrawnSmallerIsMadeAtTheSizeItIsDrawn) {
  ASSERT_TRUE(open("SmallPage"));
  renderer->draw();
  ASSERT_EQ(renderer->flattenedStacks(), 1u);
  EXPECT_EQ(renderer->composedPixels(), 32u * 32u) << "the page at half size";
  const std::uint64_t before = renderer->composedPixels();
  object("Part").get<SpriteRenderer>()->color = {0, 0, 1, 1};
  renderer->draw();
  EXPECT_EQ(renderer->composedPixels() - before, 4u * 4u) << "the part's box at half size";
  // The part's 8x8 square at (4, 4) of the picture is 4x4 at (2, 2) of the 32x32 page on screen.
  const int left = 160 - 16, top = 90 - 16;
  EXPECT_TRUE(near(pixel(left + 3, top + 3), {0, 0, 255, 255})) << "the part";
  EXPECT_TRUE(near(pixel(left + 10, top + 10), {255, 0, 0, 255})) << "the page";
  EXPECT_TRUE(near(pixel(left - 2, top + 10), {0, 0, 0, 255})) << "the background";
}

// At first a page is made in sixteenths of its pictures' size (here 32 for 28.8 pixels), so a size
// that keeps changing (a resize, an animation) makes it again only now and then; once its size
// has held for a few frames it is made at exactly the pixels it covers, once.
TEST_F(RenderTest, APageWhoseSizeHoldsIsMadeAtExactlyItsDrawnSize) {
  ASSERT_TRUE(open("SmallerPage"));
  renderer->draw();
  EXPECT_EQ(renderer->composedPixels(), 32u * 32u);
  for (int frame = 0; frame < 10; ++frame) renderer->draw();
  EXPECT_EQ(renderer->composedPixels(), 32u * 32u + 29u * 29u) << "made again once, at 29x29";
  ASSERT_EQ(renderer->flattenedStacks(), 1u) << "the first one released";
  // The page, 28.8 pixels about the centre, on whole pixels: from 146 to 174 across.
  EXPECT_TRUE(near(pixel(146, 90), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(174, 90), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(145, 90), {0, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(175, 90), {0, 0, 0, 255}));
}

TEST_F(RenderTest, ALayerStackIsNotFlattenedAcrossSomethingDrawnBetweenItsLayers) {
  ASSERT_TRUE(open("Between"));
  renderer->draw();
  EXPECT_EQ(renderer->flattenedStacks(), 0u);
  // White spans 152 to 168 across, so (160, 90) is on it and (135, 90) is on the 64-pixel layers
  // only. Merging red and green would leave white above or below both and change the first colour.
  EXPECT_TRUE(near(pixel(160, 90), {127, 255, 127, 255})) << "half green over the white square";
  EXPECT_TRUE(near(pixel(135, 90), {127, 128, 0, 255})) << "half green over red";
}

}  // namespace
}  // namespace playtree::testing
