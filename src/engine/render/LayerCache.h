#pragma once
// Keeps the layers of a window frame that stay the same in textures, so a rasteriser fills each
// one once instead of every frame. Private to the folder.
//
// A layer is a marked run of a DrawList (one renderer's drawing). It is kept when it has enough
// triangles, sits unclipped inside one batch, and does not change every frame: a layer that held
// still for a frame before it last changed (the water stepping twenty times a second, a card the
// menu redraws on focus) is drawn into its texture at once when it changes. The bottom layer of a
// frame is kept opaque over the clear colour; the others premultiplied over transparency, in a
// texture the size of their bounding box, and blended back in place.

#include "Color.h"
#include "DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace eng {

class LayerCache {
 public:
  explicit LayerCache(SDL_Renderer* renderer);
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // One layer copied from its texture: indices [first, end) of the list are not drawn.
  struct Use {
    size_t first, end;
    SDL_Texture* texture;
    SDL_Rect rect;  // where the texture goes, frame pixels
    bool opaque;    // the bottom layer: replaces the clear colour
  };
  // Decides, for this frame, which layers come from textures and redraws the textures of kept
  // layers that changed. `verts` are the vertices as they will be drawn (snapped or not); call
  // before drawing anything, since it switches render targets. `draw(verts, indices, count)`
  // rasterises triangles into the current target.
  template <class DrawFn>
  std::span<const Use> Prepare(const DrawList& list, std::span<const SDL_Vertex> verts, Color clear, int w, int h,
                               DrawFn&& draw) {
    drawFn_ = [](void* f, std::span<const SDL_Vertex> v, const int* i, int n) { (*static_cast<DrawFn*>(f))(v, i, n); };
    drawCtx_ = &draw;
    return Prepare(list, verts, clear, w, h);
  }

  // Textures alive, for tests.
  size_t TextureCount() const;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int tw = 0, th = 0;  // texture size
    SDL_Rect rect{};     // what it shows, frame pixels
    bool opaque = false;
    Color clear{};
    uint64_t validFrame = 0;  // the frame whose layer the texture shows
    uint64_t usedFrame = 0;
  };
  struct History {
    int same = 0;       // frames in a row the layer stayed the same
    int lastStill = 0;  // the length of that streak before it last changed
    uint64_t seen = 0;
  };
  struct Prev {
    size_t v0, v1, i0, i1;  // into prevVerts_ / prevIndices_
  };

  std::span<const Use> Prepare(const DrawList& list, std::span<const SDL_Vertex> verts, Color clear, int w, int h);
  bool Redraw(Entry& e, std::span<const SDL_Vertex> verts, std::span<const int> indices, size_t v0, size_t v1,
              size_t i0, size_t i1, SDL_Rect rect, bool opaque, Color clear, int w, int h);
  void Evict();

  SDL_Renderer* renderer_;
  bool blendedOk_ = true;  // the renderer takes the premultiplied blend mode
  SDL_BlendMode premultiplied_;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_map<uint64_t, History> history_;
  std::unordered_map<uint64_t, Prev> prev_, nextPrev_;
  std::vector<SDL_Vertex> prevVerts_, nextVerts_;
  std::vector<int> prevIndices_, nextIndices_;  // relative to their layer's first vertex
  std::vector<std::pair<size_t, size_t>> batches_;
  int64_t pixels_ = 0;  // in all kept textures
  std::vector<SDL_Vertex> scratchVerts_;
  std::vector<int> scratchIndices_;
  std::vector<Use> uses_;
  void (*drawFn_)(void*, std::span<const SDL_Vertex>, const int*, int) = nullptr;
  void* drawCtx_ = nullptr;
};

}  // namespace eng
