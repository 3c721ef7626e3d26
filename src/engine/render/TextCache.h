#pragma once
// Measures and draws text: fonts come from FontPicker per string, rendered strings are kept as
// textures in a bounded least-recently-used cache.

#include "TextItem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct FontFace;

class TextCache {
 public:
  // Textures are made on `renderer` (not owned, must outlive the cache; null: measuring only).
  explicit TextCache(SDL_Renderer* renderer, size_t maxEntries = 256, size_t maxBytes = size_t(48) << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Pixel size of `utf8` in `style` (every line, outline included); {0, 0} when nothing shows.
  SDL_FPoint Measure(const std::string& utf8, const TextStyle& style);
  // The font chosen for `utf8` (owned by the cache, valid until it is destroyed); null without fonts.
  TTF_Font* FontFor(std::string_view utf8, bool bold);
  // Draws one item with the renderer; the targets call this while executing a DrawList.
  // `device` maps frame pixels to the renderer's pixels (a supersampled target scales up).
  void Draw(const TextItem& item, const Affine2& device = Affine2::Identity());
  // The whole pixels Draw touches for `item` (outline included); empty when nothing shows.
  SDL_Rect Bounds(const TextItem& item, const Affine2& device = Affine2::Identity());
  // Drops every texture and measurement (fonts stay open).
  void Clear();
  size_t Entries() const { return lru_.size(); }
  size_t Bytes() const { return bytes_; }

  // Rendered size for a wanted em size: exact when small, in 4% steps when large, so a
  // text growing over a few frames reuses textures instead of rendering every frame.
  static int QuantizeSize(float px);

 private:
  struct Key {
    std::string text;
    int size = 0, outline = 0, align = 0;
    bool bold = false;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    SDL_FPoint measured{0, 0};
    bool rendered = false;
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int fw = 0, fh = 0, ow = 0, oh = 0;
    size_t bytes = 0;
  };
  struct OpenFont {
    const FontFace* face;
    TTF_Font* font;
    int size;  // SDL_ttf flushes its glyph cache on every size change, so only change it when needed
  };

  // Where an item's quads go: the rendered entry, its text-to-device mapping, the fill's top-left
  // corner in entry pixels and the snap to whole pixels.
  struct Placement {
    const Entry* entry = nullptr;
    Affine2 m;
    float x0 = 0, y0 = 0;
    Vec2 snap{};
    int outline = 0;
  };
  bool Place(const TextItem& item, const Affine2& device, Placement* out);
  Entry& Find(const std::string& text, int size, int outline, int align, bool bold);
  TTF_Font* Prepare(std::string_view text, int size, bool bold);
  void Render(Entry& e);
  void Evict();
  static void Release(Entry& e);

  SDL_Renderer* renderer_;
  size_t maxEntries_, maxBytes_, bytes_ = 0;
  std::list<Entry> lru_;  // front = most recent
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::vector<OpenFont> fonts_;
  std::vector<std::string> lines_;
  int warnings_ = 0;
  bool ttf_ = false;
};

}  // namespace eng
