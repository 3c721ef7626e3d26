#pragma once
// Keeps the layers of a window frame that stay the same in textures, so a rasteriser fills each
// one once instead of every frame. Private to the folder.
//
// A layer is a marked run of a DrawList (one renderer's drawing). It is kept when it has enough
// triangles, draws all of itself (triangles and text) unclipped, and does not change every frame:
// a layer that held still for a frame before it last changed (the water stepping twenty times a
// second, a card the menu redraws on focus) is drawn into its texture at once when it changes.
// The bottom layer of a frame is kept opaque over the clear colour; the others premultiplied over
// transparency, in a texture the size of their bounding box, and blended back in place.
// Layers above the bottom one that have held still for a while, or changed only together with it,
// are folded into its texture (copied in from their own) when nothing drawn between them overlaps
// them, so the frame copies one screen for all of them. When only part of the fold changed (layers
// left or joined it, or the bottom layer kept its shape and some of its triangles changed) it is
// drawn again inside the changed tiles alone; otherwise all of it is made again.
// A layer that only moved by whole pixels is copied from its texture at the new place.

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

  // What the cache needs of the target while it redraws a texture (the render target then):
  // triangles and text drawn, `offset` added to frame pixels, and where a text item lands.
  class Drawer {
   public:
    virtual void Triangles(std::span<const SDL_Vertex> verts, const int* indices, int count) = 0;
    virtual void Text(const TextItem& item, Vec2 offset) = 0;
    virtual SDL_Rect TextBounds(const TextItem& item) = 0;  // frame pixels; empty: nothing shows

   protected:
    ~Drawer() = default;
  };

  // One layer copied from its texture (none: it is in the bottom layer's): indices [first, end) of
  // the list are not drawn, nor the text commands in [commandFirst, commandEnd).
  struct Use {
    size_t first, end;
    size_t commandFirst, commandEnd;
    SDL_Texture* texture;
    SDL_Rect rect;  // where the texture goes, frame pixels
    bool opaque;    // the bottom layer: replaces the clear colour
  };
  // Decides, for this frame, which layers come from textures and redraws the textures of kept
  // layers that changed. `verts` are the vertices as they will be drawn (snapped or not); call
  // before drawing anything, since it switches render targets.
  std::span<const Use> Prepare(const DrawList& list, std::span<const SDL_Vertex> verts, Color clear, int w, int h,
                               Drawer& drawer);

  // Textures alive, and textures drawn since the start (a fold counts as one), for tests.
  size_t TextureCount() const;
  size_t RedrawCount() const { return redraws_; }
  // Frame pixels copied from textures in the frame last prepared, and texture pixels drawn again
  // since the start, for benchmarks and tests.
  int64_t CopiedPixels() const { return copied_; }
  int64_t RedrawnPixels() const { return redrawn_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int tw = 0, th = 0;  // texture size
    SDL_Rect rect{};     // what it shows, frame pixels
    bool whole = false;  // it holds all of the layer (its bounds were not cut at the frame's edge)
    bool opaque = false;
    std::vector<uint64_t> folded;       // the bottom layer: the layers folded into it, in order
    std::vector<SDL_Rect> foldedRects;  // and where each of them was
    Color clear{};
    uint64_t validFrame = 0;  // the frame whose layer the texture shows
    uint64_t usedFrame = 0;
  };
  struct History {
    int same = 0;         // frames in a row the layer kept its shape (it may have moved by whole pixels)
    int lastStill = 0;    // the length of that streak before it last changed
    int steady = 0;       // frames since it last changed while the bottom layer did not
    int foldAfter = 0;    // the steady frames it needs to fold (more each time it left the fold)
    bool folded = false;  // in the fold last frame
    uint64_t seen = 0;
  };
  struct Prev {
    size_t v0, v1, i0, i1, t0, t1;  // into prevVerts_ / prevIndices_ / prevTexts_
  };
  // A layer's place in the list: indices, vertices, and commands (from the batch its triangles
  // begin in, from its own first command, to its end).
  struct Span {
    size_t i0, i1, v0, v1, cstart, cfrom, c1;
  };
  // This frame's verdict on one layer of the list.
  struct Seen {
    uint64_t id = 0;
    Span span{};
    bool whole = false;           // drawn unclipped, its indices inside its own vertices
    bool same = false;            // as last frame
    bool sameText = false;        // it was there last frame with the same text (`prev`)
    Prev prev{};
    bool bottom = false;          // the first layer, drawn over the clear colour
    bool foldable = false;        // whole, and steady long enough to fold into the bottom layer
    bool member = false;          // folds into the bottom layer this frame
    SDL_Rect rect{};              // its bounds in the frame (all of it when not known)
    const Entry* kept = nullptr;  // its own texture this frame, if any
  };

  bool Redraw(Entry& e, Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts, const Span& layer,
              SDL_Rect rect, bool opaque, Color clear, int w, int h);
  // The bottom texture and its fold drawn again inside `parts` only (the rest still shows the same).
  void RedrawFold(Entry& e, Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts,
                  std::span<const SDL_Rect> parts, Color clear);
  // The layers of this frame's fold, in order, into the current render target.
  void DrawMembers(Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts);
  // Draws a layer's triangles and text into the current render target, shifted by `shift`.
  void DrawSpan(Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts, const Span& layer, Vec2 shift);
  // Draws a layer in place, leaving out the triangles that cannot touch `within`.
  void DrawSpanWithin(Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts, const Span& layer,
                      const SDL_Rect& within);
  // Marks the tiles under the triangles of the bottom layer that differ from last frame's, where they
  // were and where they are.
  void MarkChangedTriangles(const Seen& bottom, const DrawList& list);
  void ClearTiles(int w, int h);  // no tile marked, the frame w x h in tiles
  void MarkTiles(const SDL_Rect& r);
  // The marked tiles as few rectangles, `scale` tiles a side per cell, inside the frame.
  void TileRects(int scale, int w, int h, std::vector<SDL_Rect>* out) const;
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
  std::vector<TextItem> prevTexts_, nextTexts_;
  std::vector<int> depths_;  // clip depth of each command
  int64_t pixels_ = 0;       // in all kept textures
  size_t redraws_ = 0;
  int64_t copied_ = 0;
  int64_t redrawn_ = 0;
  int tilesX_ = 0, tilesY_ = 0;
  std::vector<uint8_t> tiles_;  // the fold's changed tiles this frame
  std::vector<SDL_Rect> parts_;
  std::vector<SDL_Vertex> scratchVerts_;
  std::vector<int> scratchIndices_;
  std::vector<Use> uses_;
  std::vector<Seen> seen_;
  std::vector<uint64_t> fold_;
};

}  // namespace eng
