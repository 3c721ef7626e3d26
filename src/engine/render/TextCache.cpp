/*
 * Turns strings into textures, keeps them in a least-recently-used list with a hash index, and
 * draws them as textured quads. Place does the shared work for drawing and bounds: it fits the
 * text to its width, picks a rendered size, finds or renders the entry and works out the mapping
 * to device pixels. Measuring uses the same entries but makes no textures. Find puts the entry it
 * returns at the front and Evict never removes the front, so an entry stays valid until the next
 * lookup.
 */
#include "TextCache.h"

#include "FontPicker.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace eng {
namespace {

constexpr int kMaxTextPx = 480;  // bigger text is drawn scaled up from this size
constexpr int kMaxWarnings = 8;  // per cache, so a bad caption cannot flood the log

// An empty string gives one empty line and a trailing newline adds one, so the result is never
// empty and callers can subtract one from its size.
void SplitLines(const std::string& s, std::vector<std::string>* out) {
  out->clear();
  size_t start = 0;
  while (true) {
    size_t nl = s.find('\n', start);
    out->push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h ^= size_t(k.size) * 0x9E3779B97F4A7C15ull + size_t(k.outline) * 0xC2B2AE3D27D4EB4Full +
       size_t(k.align + 1) * 0x165667B19E3779F9ull + size_t(k.bold);
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, size_t maxEntries, size_t maxBytes)
    : renderer_(renderer), maxEntries_(std::max<size_t>(maxEntries, 1)), maxBytes_(maxBytes) {
  // SDL_ttf counts its initialisations, so every cache can hold one of its own.
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Log::Warn("render", std::string("SDL_ttf failed to start: ") + TTF_GetError());
}

// Textures go first, while the renderer still exists, and fonts are closed before SDL_ttf is shut
// down.
TextCache::~TextCache() {
  Clear();
  for (OpenFont& f : fonts_) TTF_CloseFont(f.font);
  fonts_.clear();
  if (ttf_) TTF_Quit();
}

int TextCache::QuantizeSize(float px) {
  // Written as a negation so that NaN is turned away too.
  if (!(px > 0)) return 0;
  if (px <= 40) return std::max(1, int(std::lround(px)));
  const float step = std::log(1.04f);
  // Rounds to the nearest power of 1.04: 50 and 51 both land on the 100th power, 50.5, and are
  // rendered at 51, while 52 goes to 53.
  float q = std::exp(std::round(std::log(px) / step) * step);
  return std::min(int(std::lround(q)), kMaxTextPx);
}

void TextCache::Release(Entry& e) {
  if (e.fill) SDL_DestroyTexture(e.fill);
  if (e.outline) SDL_DestroyTexture(e.outline);
  e.fill = e.outline = nullptr;
}

// The index holds iterators into the list, so the two are emptied together.
void TextCache::Clear() {
  for (Entry& e : lru_) Release(e);
  lru_.clear();
  index_.clear();
  bytes_ = 0;
}

// Returns the shared font of the chosen face, set to this size and style. A later call for the
// same face changes it again, so callers use it at once.
TTF_Font* TextCache::Prepare(std::string_view text, int size, bool bold) {
  if (!ttf_) return nullptr;
  bool all = false;
  const FontFace* face = FontPicker::Instance().Pick(text, bold, &all);
  if (!face) return nullptr;
  if (!all && warnings_ < kMaxWarnings) {
    ++warnings_;
    Log::Warn("render", "no installed font covers all of \"" + std::string(text) + "\"; some glyphs may be missing");
  }
  // Each face is opened once and matched by its address; other sizes resize the same font.
  auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const OpenFont& f) { return f.face == face; });
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), std::max(size, 1), face->index);
    if (!font) {
      if (warnings_ < kMaxWarnings) {
        ++warnings_;
        Log::Warn("render", "cannot open font " + face->file + ": " + TTF_GetError());
      }
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.push_back({face, font, std::max(size, 1)});
    it = fonts_.end() - 1;
  }
  TTF_Font* font = it->font;
  if (it->size != std::max(size, 1)) {
    it->size = std::max(size, 1);
    TTF_SetFontSize(font, it->size);
  }
  // Faces without a bold cut (most CJK fonts) get SDL_ttf's synthetic emboldening instead.
  int style = bold && !face->bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
  return font;
}

// The font comes back at size 32, but later measuring or rendering with the same face can change
// its size.
TTF_Font* TextCache::FontFor(std::string_view utf8, bool bold) { return Prepare(utf8, 32, bold); }

// A new entry is measured here but not rendered. If no font can be had it stays in the cache with
// size zero, so the search is not repeated on every frame.
TextCache::Entry& TextCache::Find(const std::string& text, int size, int outline, int align, bool bold) {
  Key key{text, size, outline, align, bold};
  auto found = index_.find(key);
  if (found != index_.end()) {
    // Splicing moves the node without invalidating iterators, so the index needs no update.
    lru_.splice(lru_.begin(), lru_, found->second);
    return lru_.front();
  }
  lru_.push_front(Entry{key});
  Entry& e = lru_.front();
  index_.emplace(std::move(key), lru_.begin());
  if (TTF_Font* font = Prepare(text, size, bold)) {
    SplitLines(text, &lines_);
    int w = 0;
    for (const std::string& line : lines_) {
      int lw = 0, lh = 0;
      if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &lw, &lh) == 0) w = std::max(w, lw);
    }
    // The first line takes the full font height and each further one a line skip: with height 40
    // and skip 44, three lines are 128 high.
    int h = TTF_FontHeight(font) + int(lines_.size() - 1) * TTF_FontLineSkip(font);
    e.measured = {float(w + 2 * outline), float(w > 0 ? h + 2 * outline : 0)};
  }
  return e;
}

SDL_FPoint TextCache::Measure(const std::string& utf8, const TextStyle& style) {
  int size = QuantizeSize(style.sizePx);
  if (utf8.empty() || size <= 0) return {0, 0};
  // Always looked up without an outline, which is added below at its exact width. Text of 50 px is
  // measured at 51 and scaled by 50/51, so a width of 102 becomes 100, or 104 with a 2 px outline.
  Entry& e = Find(utf8, size, 0, style.align, style.bold);
  SDL_FPoint m = e.measured;
  Evict();
  if (m.x <= 0) return {0, 0};
  float k = style.sizePx / float(size);
  float outline = style.outlinePx > 0 && style.outline.a > 0 ? style.outlinePx : 0;
  return {m.x * k + 2 * outline, m.y * k + 2 * outline};
}

void TextCache::Render(Entry& e) {
  // Set before anything can fail, so a text that cannot be rendered is not tried again on each
  // draw.
  e.rendered = true;
  if (!renderer_) return;
  TTF_Font* font = Prepare(e.key.text, e.key.size, e.key.bold);
  if (!font) return;
  bool multi = e.key.text.find('\n') != std::string::npos;
  if (multi) {
    TTF_SetFontWrappedAlign(font, e.key.align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : e.key.align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER);
  }
  // White glyphs: the vertex colour tints them, so one texture serves every colour.
  const SDL_Color white{255, 255, 255, 255};
  auto render = [&](int outline, SDL_Texture** tex, int* w, int* h) {
    TTF_SetFontOutline(font, outline);
    // A wrap width of 0 breaks lines only at newlines. The plain call does not break lines at all,
    // hence the two cases.
    SDL_Surface* s = multi ? TTF_RenderUTF8_Blended_Wrapped(font, e.key.text.c_str(), white, 0)
                           : TTF_RenderUTF8_Blended(font, e.key.text.c_str(), white);
    // Prepare does not reset the outline, so leaving it set would carry it into later uses of the
    // shared font.
    TTF_SetFontOutline(font, 0);
    if (!s) return;  // nothing visible, e.g. only spaces
    *tex = SDL_CreateTextureFromSurface(renderer_, s);
    if (*tex) {
      SDL_SetTextureBlendMode(*tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(*tex, SDL_ScaleModeLinear);
      *w = s->w;
      *h = s->h;
      // Counts four bytes per pixel, so a 100 by 40 texture adds 16000. Evict takes off the same
      // amount.
      e.bytes += size_t(s->w) * size_t(s->h) * 4;
    } else if (warnings_ < kMaxWarnings) {
      ++warnings_;
      Log::Warn("render", std::string("text texture failed: ") + SDL_GetError());
    }
    SDL_FreeSurface(s);
  };
  if (e.key.outline > 0) render(e.key.outline, &e.outline, &e.ow, &e.oh);
  render(0, &e.fill, &e.fw, &e.fh);
  bytes_ += e.bytes;
}

void TextCache::Evict() {
  // The front entry stays even if it alone exceeds the byte limit, because the caller still holds
  // a reference to it.
  while (lru_.size() > 1 && (lru_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    Entry& e = lru_.back();
    bytes_ -= e.bytes;
    Release(e);
    // The key lives in the list node, so the index entry is erased before the node is popped.
    index_.erase(e.key);
    lru_.pop_back();
  }
}

// On success the placement points into the cache and must be used before the next lookup. False
// means there is nothing to draw.
bool TextCache::Place(const TextItem& item, const Affine2& device, Placement* out) {
  if (!renderer_ || item.utf8.empty()) return false;
  const TextStyle& st = item.style;
  const Affine2 toDevice = device * item.transform;
  float scale = toDevice.UniformScale();
  if (!(scale > 0) || !(st.sizePx > 0)) return false;
  float fit = 1;
  if (item.maxWidthPx > 0) {
    TextStyle plain = st;
    plain.outlinePx = 0;
    // Measure may evict entries, so it runs before the entry to draw is looked up. The outline is
    // left out, so the width limit applies to the glyphs alone: 200 px of text with a limit of 150
    // gives a fit of 0.75.
    SDL_FPoint m = Measure(item.utf8, plain);
    if (m.x > item.maxWidthPx) fit = item.maxWidthPx / m.x;
  }
  float framePx = st.sizePx * fit * scale;
  int q = QuantizeSize(framePx);
  if (q < 2) return false;  // below two pixels nothing is readable
  bool outlined = st.outlinePx > 0 && st.outline.a > 0;
  // The outline is baked in at the rendered size. A 40 px style with fit 0.75 and scale 2 needs 60
  // px and is rendered at 59; its 3 px outline becomes 4.4, rounded to 4. A visible outline never
  // drops below 1.
  int outline = outlined ? std::max(1, int(std::lround(st.outlinePx * fit * scale * float(q) / framePx))) : 0;
  Entry& e = Find(item.utf8, q, outline, st.align, st.bold);
  if (!e.rendered) Render(e);
  Evict();
  if (!e.fill) return false;

  Placement& pl = *out;
  pl.entry = &e;
  pl.outline = outline;
  // Undoes the size rounding: in that example entry pixels are scaled by 30/59 and then by 2,
  // which gives the wanted 60.
  pl.m = toDevice * Affine2::Scale(st.sizePx * fit / float(q));
  const Affine2& m = pl.m;
  float w = float(e.fw), h = float(e.fh);
  // The item's origin is the left edge, right edge or middle of the text by alignment, and the
  // vertical middle in every case.
  pl.x0 = st.align < 0 ? 0 : st.align > 0 ? -w : -w * 0.5f;
  pl.y0 = -h * 0.5f;
  // Texels that land one-to-one on pixels stay crisp only on whole pixels.
  pl.snap = {};
  // True when entry pixels map one to one, within a small tolerance, including mirrored text and
  // quarter turns. Scaled or tilted text is not shifted, as it is filtered anyway.
  bool axis = (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && std::fabs(std::fabs(m.a) - 1) < 2e-3f &&
               std::fabs(std::fabs(m.d) - 1) < 2e-3f) ||
              (std::fabs(m.a) < 1e-4f && std::fabs(m.d) < 1e-4f && std::fabs(std::fabs(m.b) - 1) < 2e-3f &&
               std::fabs(std::fabs(m.c) - 1) < 2e-3f);
  if (axis) {
    Vec2 p = m.Apply({pl.x0, pl.y0});
    pl.snap = {std::round(p.x) - p.x, std::round(p.y) - p.y};
  }
  return true;
}

void TextCache::Draw(const TextItem& item, const Affine2& device) {
  Placement pl;
  if (!Place(item, device, &pl)) return;
  const Entry& e = *pl.entry;
  const TextStyle& st = item.style;
  auto quad = [&](SDL_Texture* tex, float x, float y, float qw, float qh, Color c) {
    const Vec2 corners[4] = {{x, y}, {x + qw, y}, {x + qw, y + qh}, {x, y + qh}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 p = pl.m.Apply(corners[i]) + pl.snap;
      v[i] = {{p.x, p.y}, {c.r, c.g, c.b, c.a}, uv[i]};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
  };
  // The outline goes first so the fill covers its inside. Its texture reaches further out on each
  // side, so moving it back by the outline width lines the glyphs up.
  if (e.outline) {
    float o = float(pl.outline);
    quad(e.outline, pl.x0 - o, pl.y0 - o, float(e.ow), float(e.oh), st.outline);
  }
  if (st.color.a > 0) quad(e.fill, pl.x0, pl.y0, float(e.fw), float(e.fh), st.color);
}

// Uses the same placement as Draw, snap included, so this can render the text and fill the cache.
SDL_Rect TextCache::Bounds(const TextItem& item, const Affine2& device) {
  Placement pl;
  if (!Place(item, device, &pl)) return {0, 0, 0, 0};
  const Entry& e = *pl.entry;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto add = [&](float x, float y, float qw, float qh) {
    for (Vec2 c : {Vec2{x, y}, Vec2{x + qw, y}, Vec2{x + qw, y + qh}, Vec2{x, y + qh}}) {
      Vec2 p = pl.m.Apply(c) + pl.snap;
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  };
  add(pl.x0, pl.y0, float(e.fw), float(e.fh));
  if (e.outline) add(pl.x0 - float(pl.outline), pl.y0 - float(pl.outline), float(e.ow), float(e.oh));
  // Rounds outwards so partly covered pixels count: an extent from 2.3 to 7.1 gives x = 2 and
  // width 6.
  int ax = int(std::floor(x0)), ay = int(std::floor(y0));
  return {ax, ay, int(std::ceil(x1)) - ax, int(std::ceil(y1)) - ay};
}

}  // namespace eng
