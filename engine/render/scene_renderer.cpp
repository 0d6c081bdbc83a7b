#include "engine/render/scene_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/draw_order.h"
#include "engine/core/file_write.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawn_size_copies.h"
#include "engine/render/layer_stacks.h"
#include "engine/render/sdl_overlay_canvas.h"
#include "engine/render/sprite_placement.h"
#include "engine/render/texture_cache.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/engine.h"

namespace playtree {
namespace {

// One of `sprite` and `text` is set and the other null, which is how prepare() picks addSprite()
// or addText(). The pointers borrow from the live scene, so collect() refills the list at each
// prepare().
struct Drawable {
  const Object* object;
  const SpriteRenderer* sprite;
  const Text* text;
  DrawKey key;
};

// The PNG in memory, so that writing the file is one checked step.
bool encodePng(SDL_Surface* surface, std::string& out) {
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return false;
  sink->hidden.unknown.data1 = &out;
  // SDL expects the number of objects written, not bytes, so `count` is returned although size *
  // count bytes are appended.
  sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  };
  // The last argument makes SDL_image close the sink when done, which runs the close callback
  // above and frees it.
  return IMG_SavePNG_RW(surface, sink, 1) == 0;
}

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, where plain
// truncation would give 127.
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
Rgba rgba(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// The share `fill` of a sprite, swept clockwise from twelve o'clock: a fan of triangles from the
// centre to the rectangle's edge, split at its corners so each triangle lies on one edge.
void drawWedge(SDL_Renderer* renderer, const DrawCommand& c) {
  int tw = 0, th = 0;
  SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
  // The tint travels in the vertex colours here, so the modulation an earlier drawCopy() may have
  // left on the texture is set back to neutral.
  SDL_SetTextureColorMod(c.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(c.texture, 255);
  const SDL_Color colour{c.tint.r, c.tint.g, c.tint.b, c.tint.a};
  const float cx = c.dest.x + c.dest.w / 2, top = c.dest.y + c.dest.h / 2;
  const bool mirrorX = c.flip & SDL_FLIP_HORIZONTAL, mirrorY = c.flip & SDL_FLIP_VERTICAL;
  const SDL_Rect& source = c.source;
  // A point of the square [-1, 1]² (y up, as on the screen from the sprite's centre) as a vertex.
  auto vertex = [&](float u, float v) {
    // Mirroring changes only where the picture is sampled, not the position, so a flipped sprite
    // still fills clockwise from the top.
    const float su = mirrorX ? -u : u, sv = mirrorY ? -v : v;
    SDL_Vertex out;
    out.position = {cx + u * c.dest.w / 2, top - v * c.dest.h / 2};
    out.color = colour;
    out.tex_coord = {
        (static_cast<float>(source.x) + (su + 1) / 2 * static_cast<float>(source.w)) / static_cast<float>(tw),
        (static_cast<float>(source.y) + (1 - sv) / 2 * static_cast<float>(source.h)) / static_cast<float>(th)};
    return out;
  };
  auto edgePoint = [&](float turn) {
    const float a = turn * 2 * static_cast<float>(M_PI);
    // Dividing by the larger of the two coordinates pushes a point of the circle out to the
    // square. A turn of 0 gives (0, 1), the middle of the top edge; 0.125 gives (0.707, 0.707),
    // which becomes the corner (1, 1).
    const float u = std::sin(a), v = std::cos(a), m = std::max(std::abs(u), std::abs(v));
    return vertex(u / m, v / m);
  };
  std::vector<SDL_Vertex> fan;
  const SDL_Vertex centre = vertex(0, 0);
  SDL_Vertex previous = edgePoint(0);
  // Corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. A fill of 0.3 makes two triangles,
  // from 0 to 0.125 and from 0.125 to 0.3, and stops there because `to` has reached the fill.
  for (float corner = 0.125f;; corner += 0.25f) {
    const float to = std::min(corner, c.fill);
    const SDL_Vertex next = edgePoint(to);
    fan.insert(fan.end(), {centre, previous, next});
    previous = next;
    if (to >= c.fill) break;
  }
  SDL_RenderGeometry(renderer, c.texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void drawCopy(SDL_Renderer* renderer, const DrawCommand& c) {
  if (c.fill < 1) return drawWedge(renderer, c);
  SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
  SDL_SetTextureAlphaMod(c.texture, c.tint.a);
  SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.dest, 0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
}

}  // namespace

struct SceneRenderer::Impl {
  SDL_Renderer* renderer;
  Engine& engine;
  TextRasterizer rasterize;
  TextureCache& pictures;
  LayerStacks stacks{renderer, pictures};
  // In the window only: SDL's software renderer makes the headless screenshots, which stay
  // exactly as they were, and the page's browser filters on its graphics chip for nothing (where
  // making the copies would cost a phone's processor at every new screen).
  std::optional<DrawnSizeCopies> drawnSize;
  std::vector<Drawable> drawables;
  DrawList prepared, drawn;
  bool isPrepared = false, hasDrawn = false;
  // A label's pixels, kept while what they were made from stays the same.
  struct CachedText {
    std::string text, font, language;
    int pixelHeight = 0;
    Text::Alignment alignment = Text::Alignment::Center;
    SDL_Texture* texture = nullptr;
    std::uint64_t picture = 0;
    int w = 0, h = 0;
    bool used = false;
    // Colour is left out on purpose: it is applied as a tint when the label is copied, so
    // recolouring a text needs no new pixels. A label without a texture does not match, so it is
    // rasterized again next time.
    bool matches(const Text& t, int height) const {
      return texture && text == t.text && font == t.font.path && language == t.language && pixelHeight == height &&
             alignment == t.alignment;
    }
  };
  // Keyed by the component's address. Should another text later sit at the same address, matches()
  // compares the contents and has the label remade.
  std::unordered_map<const Text*, CachedText> texts;

  Impl(SDL_Renderer* r, Engine& e, TextRasterizer text, TextureCache& cache)
      : renderer(r), engine(e), rasterize(std::move(text)), pictures(cache) {
#ifndef __EMSCRIPTEN__
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) drawnSize.emplace(r, cache);
#endif
  }
  ~Impl() {
    for (auto& [text, cached] : texts)
      if (cached.texture) SDL_DestroyTexture(cached.texture);
  }

  void copy(SDL_Texture* texture,
            std::uint64_t picture,
            SDL_Rect source,
            float cx,
            float cy,
            float w,
            float h,
            Color tint,
            float fill = 1,
            bool wholePixels = false) {
    int flip = SDL_FLIP_NONE;
    if (w < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (h < 0) flip |= SDL_FLIP_VERTICAL;
    w = std::abs(w), h = std::abs(h);
    SDL_FRect dest{cx - w / 2, static_cast<float>(engine.screenHeight()) - cy - h / 2, w, h};
    if (wholePixels) dest = onWholePixels(dest);
    if (!clipToScreen(dest, source, flip, fill >= 1)) return;
    prepared.commands.push_back({texture, picture, source, dest, flip, rgba(tint), fill});
  }

  // The rectangle with each edge rounded to its nearest pixel edge: rounding keeps the order of
  // edges, so pieces cut from one picture that meet or overlap stay so on every renderer (the
  // software one would otherwise cut position and size down apart, opening hairlines between them).
  static SDL_FRect onWholePixels(const SDL_FRect& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return r;
    const float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
  }

  // A picture far larger than the screen is cut to what the screen shows, so drawing (which in
  // software copies the whole scaled picture when it flips) never allocates by the scaled size.
  // False when nothing of it is on the screen, or its place is not a finite number.
  bool clipToScreen(SDL_FRect& dest, SDL_Rect& source, int flip, bool mayCut) const {
    const float sw = static_cast<float>(engine.screenWidth()), sh = static_cast<float>(engine.screenHeight());
    if (!std::isfinite(dest.x) || !std::isfinite(dest.y) || !std::isfinite(dest.w) || !std::isfinite(dest.h) ||
        !std::isfinite(dest.x + dest.w) || !std::isfinite(dest.y + dest.h))
      return false;
    if (dest.x >= sw || dest.y >= sh || dest.x + dest.w <= 0 || dest.y + dest.h <= 0) return false;
    // Ordinary sizes are drawn exactly; a wedge keeps its whole shape.
    if (!mayCut || (dest.w <= 4 * sw && dest.h <= 4 * sh)) return true;
    // Far larger one way and flat the other: nothing shows, and no source pixel maps to a screen one.
    if (dest.w <= 0 || dest.h <= 0) return false;
    auto cut = [](float& at, float& size, int& from, int& count, float limit, bool flipped) {
      float first = std::max(at, 0.0f), last = std::min(at + size, limit);
      float perPixel = count / size;  // source pixels per screen pixel
      float a = (flipped ? at + size - last : first - at) * perPixel;
      float b = (flipped ? at + size - first : last - at) * perPixel;
      int lo = static_cast<int>(std::floor(a)), hi = std::max(lo + 1, static_cast<int>(std::ceil(b)));
      from += lo, count = hi - lo;
      at = first, size = last - first;
    };
    cut(dest.x, dest.w, source.x, source.w, sw, flip & SDL_FLIP_HORIZONTAL);
    cut(dest.y, dest.h, source.y, source.h, sh, flip & SDL_FLIP_VERTICAL);
    return dest.w > 0 && dest.h > 0;
  }

  // Nine pieces on whole pixels, so neighbours share their edges exactly: no seam of background
  // between them nor a doubled line, in the window and the software screenshot alike.
  void copySliced(SDL_Texture* texture,
                  std::uint64_t picture,
                  const SDL_Rect& source,
                  const SpritePlacement& at,
                  float border,
                  Color tint) {
    const float w = std::abs(at.w), h = std::abs(at.h);
    // The border may take at most half the picture's shorter side, otherwise the middle column or
    // row would have a negative size. The next line limits it on the screen in the same way.
    const int b = static_cast<int>(std::clamp(border, 0.0f, static_cast<float>(std::min(source.w, source.h)) / 2));
    const float screenB = std::min({static_cast<float>(b) * at.borderScale, w / 2, h / 2});
    const float left = at.x - w / 2, top = static_cast<float>(engine.screenHeight()) - at.y - h / 2;
    auto pixel = [](float v) { return static_cast<int>(std::lround(v)); };
    // Each inner edge is rounded once and used by both of its neighbours. For left = 10, w = 100
    // and a screen border of 20 the columns meet at 10, 30, 90 and 110. Rounding positions and
    // widths separately could open a gap.
    const int xs[4] = {pixel(left), pixel(left + screenB), pixel(left + w - screenB), pixel(left + w)};
    const int ys[4] = {pixel(top), pixel(top + screenB), pixel(top + h - screenB), pixel(top + h)};
    const int us[4] = {source.x, source.x + b, source.x + source.w - b, source.x + source.w};
    const int vs[4] = {source.y, source.y + b, source.y + source.h - b, source.y + source.h};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const SDL_Rect from{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
        const SDL_FRect to{static_cast<float>(xs[i]),
                           static_cast<float>(ys[j]),
                           static_cast<float>(xs[i + 1] - xs[i]),
                           static_cast<float>(ys[j + 1] - ys[j])};
        // Empty pieces are skipped: with a border of 0 only the centre piece is left.
        if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
          prepared.commands.push_back({texture, picture, from, to, SDL_FLIP_NONE, rgba(tint)});
      }
  }

  void addSprite(const Drawable& d) {
    const SpriteRenderer& s = *d.sprite;
    if (s.sprite.empty() || s.radialFill <= 0) return;
    auto [texture, picture] = pictures.get(s.sprite.path);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{0, 0, tw, th};
    if (s.sprite.rect) source = {s.sprite.rect->x, s.sprite.rect->y, s.sprite.rect->w, s.sprite.rect->h};
    const std::optional<SpritePlacement> at = placeSprite(engine, *d.object, s, source.w, source.h);
    if (!at) return;
    if (s.drawMode == SpriteRenderer::DrawMode::Sliced)
      copySliced(texture, picture, source, *at, s.sliceBorder, s.color);
    else
      copy(texture,
           picture,
           source,
           at->x,
           at->y,
           at->w,
           at->h,
           s.color,
           std::min(s.radialFill, 1.0f),
           s.sprite.rect.has_value());  // a piece of a picture, to meet its neighbours edge to edge
  }

  void addText(const Drawable& d) {
    const Text& t = *d.text;
    if (!rasterize || t.text.empty()) return;
    const std::optional<ScreenPoint> point = screenPointAndUnitOf(engine, *d.object);
    if (!point) return;
    const float x = point->x, y = point->y, unit = point->unit;
    Vec3 scale = d.object->worldScale();
    // In the world a text's size counts hundredths of a unit: at 50 pixels per unit, size 36 and
    // scale 1 give 18 pixels. In screen space it counts layer pixels.
    float perUnit = d.object->inScreenSpace() ? unit : unit / 100;
    // Letters taller than the screen twice over show nothing more, so none is drawn larger.
    float height = std::min(t.size * perUnit * std::abs(scale.y), 2.0f * engine.screenHeight());
    // Written as a negation because a NaN fails every comparison; it also turns away negative
    // sizes.
    if (!(height >= 0)) return;  // not a number
    int pixelHeight = std::max(1, static_cast<int>(std::lround(height)));
    CachedText& cached = texts[&t];
    // Marks the label as alive for dropStaleTexts(). A text that returned earlier, for instance
    // because it is empty or has no place on the screen, stays unmarked and loses its texture at
    // the end of this prepare().
    cached.used = true;
    if (!cached.matches(t, pixelHeight)) {
      if (cached.texture) SDL_DestroyTexture(cached.texture);
      // Remade pixels get a new picture id, so they can be told from the old ones even if SDL
      // reuses the texture's address. `used` must be set again here because the whole entry is
      // overwritten.
      cached = {t.text, t.font.path, t.language, pixelHeight, t.alignment, nullptr, newPictureId(), 0, 0, true};
      if (SDL_Surface* surface = rasterize(t, pixelHeight)) {
        cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
        cached.w = surface->w, cached.h = surface->h;
        SDL_FreeSurface(surface);
      }
    }
    if (!cached.texture) return;
    float w = static_cast<float>(cached.w), h = static_cast<float>(cached.h);
    // The object's position is the left edge, the right edge or the centre of the label, depending
    // on its alignment, while copy() wants the centre.
    float cx = t.alignment == Text::Alignment::Left ? x + w / 2 : t.alignment == Text::Alignment::Right ? x - w / 2 : x;
    copy(cached.texture, cached.picture, {0, 0, cached.w, cached.h}, cx, y, w, h, t.color);
  }

  void collect() {
    drawables.clear();
    engine.forEachInSceneOrder([&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (auto& c : o.components()) {
        float z = o.worldPosition().z;
        std::uint64_t seq = engine.creationIndex(o);
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
          drawables.push_back({&o, s, nullptr, {s->order, z, seq}});
        else if (auto* t = dynamic_cast<const Text*>(c.get()))
          drawables.push_back({&o, nullptr, t, {t->order, z, seq}});
      }
    });
    // A stable sort keeps components with equal keys, such as two on one object with the same
    // order, in the order they were collected.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
      return drawnBefore(a.key, b.key);
    });
  }

  // Sweeps the labels that no addText() marked and clears the mark on the rest for the next round.
  // It has to run after the last addText() of a prepare(), or labels still in use would be
  // destroyed.
  void dropStaleTexts() {
    for (auto it = texts.begin(); it != texts.end();) {
      if (!it->second.used) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        it->second.used = false;
        ++it;
      }
    }
  }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Engine& engine, TextRasterizer text)
    : textures_(std::make_unique<TextureCache>(
          renderer,
          [&engine](const std::string& path) { return engine.assetFile(path); },
          // Named as validate names it, in the scene that shows it.
          [&engine](const std::string& w) { engine.log().warningOnce(problemIn(engine, w)); })),
      impl_(std::make_unique<Impl>(renderer, engine, std::move(text), *textures_)) {}

// Defined here, where Impl is a complete type. `impl_` is destroyed before `textures_`, so the
// layer stacks go while the cache they refer to still exists.
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::prepare() {
  Impl& r = *impl_;
  const Camera* cam = r.engine.mainCamera();
  DrawList& list = r.prepared;
  list.width = r.engine.screenWidth(), list.height = r.engine.screenHeight();
  list.background = rgba(cam ? cam->background : Color{0, 0, 0, 1});
  list.commands.clear();
  list.overlays.clear();
  r.collect();
  for (const Drawable& d : r.drawables) {
    if (d.sprite) r.addSprite(d);
    else r.addText(d);
  }
  r.dropStaleTexts();
  r.stacks.flatten(list);
  if (r.drawnSize) r.drawnSize->apply(list);
  for (Overlay* overlay : r.engine.overlays())
    if (overlay->isOpen()) list.overlays.push_back({overlay, overlay->revision()});
  r.isPrepared = true;
  return !r.hasDrawn || !list.looksLike(r.drawn);
}

void SceneRenderer::draw() {
  Impl& r = *impl_;
  if (!r.isPrepared) prepare();
  const DrawList& list = r.prepared;
  SDL_SetRenderDrawBlendMode(r.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r.renderer, list.background.r, list.background.g, list.background.b, 255);
  SDL_RenderClear(r.renderer);
  for (const DrawCommand& c : list.commands) drawCopy(r.renderer, c);
  SdlOverlayCanvas canvas(r.renderer);
  for (const DrawList::OpenOverlay& open : list.overlays) open.overlay->draw(canvas, list.width, list.height);
  // Swapping keeps both lists' storage for reuse and makes this frame the one the next prepare()
  // compares with. Clearing `isPrepared` makes a draw() without a prepare() work the scene out
  // anew.
  std::swap(r.drawn, r.prepared);
  r.isPrepared = false;
  r.hasDrawn = true;
}

double SceneRenderer::overdraw() const { return impl_->drawn.overdraw(); }

std::size_t SceneRenderer::flattenedStacks() const { return impl_->stacks.size(); }

std::uint64_t SceneRenderer::composedPixels() const { return impl_->stacks.composedPixels(); }

bool saveScreenshot(Engine& engine, const std::string& file, TextRasterizer text) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, engine.screenWidth(), engine.screenHeight(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine.log().error(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  bool ok = renderer != nullptr;
  if (ok) {
    {
      // The inner scope ends the scene before SDL_DestroyRenderer(), because its textures belong
      // to that renderer.
      SceneRenderer scene(renderer, engine, std::move(text));
      scene.draw();
    }
    // Flushes the queued drawing into the surface, which encodePng() then reads.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    std::string png;
    ok = encodePng(surface, png);
    // A failed write is logged on its own and returns early, because the message further down
    // quotes SDL's error, which says nothing about the file.
    if (ok && !writeWhole(file, png)) {
      engine.log().error("screenshot \"" + file + "\" not written completely");
      SDL_FreeSurface(surface);
      return false;
    }
  }
  if (!ok) engine.log().error("screenshot \"" + file + "\" not written: " + SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace playtree
