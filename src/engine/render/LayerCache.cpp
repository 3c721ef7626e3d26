#include "LayerCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {
// Below this many indices a layer is cheaper to draw than to copy from a texture.
constexpr size_t kMinIndices = 3 * 150;
// Kept textures may hold this many frames' worth of pixels in all.
constexpr int64_t kMaxScreens = 8;
// A texture nobody used for this many frames goes.
constexpr uint64_t kKeepFrames = 30;

static_assert(sizeof(SDL_Vertex) == 20, "vertices are compared as bytes");
}  // namespace

LayerCache::LayerCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // Colours drawn over transparency come out premultiplied by their alpha; blending them back
  // needs "one, one minus source alpha".
  premultiplied_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

LayerCache::~LayerCache() {
  for (auto& [id, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

std::span<const LayerCache::Use> LayerCache::Prepare(const DrawList& list, std::span<const SDL_Vertex> verts,
                                                     Color clear, int w, int h) {
  ++frame_;
  uses_.clear();
  std::span<const SDL_Vertex> own = list.Vertices();
  std::span<const int> idx = list.Indices();
  std::span<const DrawCommand> cmds = list.Commands();
  // The batches drawn without a clip; a kept layer must lie inside one of them.
  batches_.clear();
  int depth = 0;
  for (const DrawCommand& c : cmds) {
    if (c.kind == DrawCommand::Kind::PushClip) ++depth;
    if (c.kind == DrawCommand::Kind::PopClip) depth = std::max(depth - 1, 0);
    if (c.kind == DrawCommand::Kind::Triangles && depth == 0) batches_.push_back({c.first, c.first + c.count});
  }
  // Nothing may come before the bottom layer for it to replace the clear colour.
  bool bottomFree = !cmds.empty() && cmds.front().kind == DrawCommand::Kind::Triangles && cmds.front().first == 0;

  nextVerts_.clear();
  nextIndices_.clear();
  nextPrev_.clear();
  size_t bi = 0, i0 = 0, v0 = 0;
  for (const DrawList::Layer& layer : list.Layers()) {
    const size_t i1 = layer.indexEnd, v1 = layer.vertexEnd;
    const size_t from = i0, vfrom = v0;
    i0 = i1;
    v0 = v1;
    if (layer.id == 0 || v1 < vfrom || i1 > idx.size() || v1 > own.size()) continue;
    // Remember the layer for the next frame, its indices relative to its first vertex.
    Prev mine{nextVerts_.size(), 0, nextIndices_.size(), 0};
    nextVerts_.insert(nextVerts_.end(), own.begin() + vfrom, own.begin() + v1);
    bool inRange = true;
    const int count = int(v1 - vfrom);
    for (size_t i = from; i < i1; ++i) {
      int r = idx[i] - int(vfrom);
      inRange = inRange && r >= 0 && r < count;
      nextIndices_.push_back(r);
    }
    mine.v1 = nextVerts_.size();
    mine.i1 = nextIndices_.size();
    if (!nextPrev_.emplace(layer.id, mine).second) continue;  // one layer per id

    bool same = false;
    if (auto p = prev_.find(layer.id);
        p != prev_.end() && p->second.v1 - p->second.v0 == v1 - vfrom && p->second.i1 - p->second.i0 == i1 - from) {
      same =
          std::memcmp(prevVerts_.data() + p->second.v0, own.data() + vfrom, (v1 - vfrom) * sizeof(SDL_Vertex)) == 0 &&
          std::memcmp(prevIndices_.data() + p->second.i0, nextIndices_.data() + mine.i0, (i1 - from) * sizeof(int)) ==
              0;
    }
    History& hist = history_[layer.id];
    if (hist.seen + 1 != frame_) hist = {};
    if (same) {
      ++hist.same;
    } else {
      hist.lastStill = hist.same;
      hist.same = 0;
    }
    hist.seen = frame_;

    // Only layers that do not change every frame, big enough, whole and unclipped are kept.
    if (!inRange || i1 - from < kMinIndices || (hist.same == 0 && hist.lastStill == 0)) continue;
    while (bi < batches_.size() && batches_[bi].second <= from) ++bi;
    if (bi == batches_.size() || batches_[bi].first > from || batches_[bi].second < i1) continue;
    const bool opaque = from == 0 && bottomFree;
    if (!opaque && !blendedOk_) continue;
    SDL_Rect rect{0, 0, w, h};
    if (!opaque) {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (size_t v = vfrom; v < v1; ++v) {
        x0 = std::min(x0, verts[v].position.x);
        y0 = std::min(y0, verts[v].position.y);
        x1 = std::max(x1, verts[v].position.x);
        y1 = std::max(y1, verts[v].position.y);
      }
      // A pixel of margin: a triangle edge touches the pixels it crosses.
      int ax = std::max(int(std::floor(x0)) - 1, 0), ay = std::max(int(std::floor(y0)) - 1, 0);
      int bx = std::min(int(std::ceil(x1)) + 1, w), by = std::min(int(std::ceil(y1)) + 1, h);
      if (bx <= ax || by <= ay) continue;
      rect = {ax, ay, bx - ax, by - ay};
    }
    Entry& e = entries_[layer.id];
    bool valid = same && e.texture && e.validFrame + 1 == frame_ && e.opaque == opaque &&
                 SDL_RectEquals(&e.rect, &rect) && (!opaque || e.clear == clear);
    if (!valid && !Redraw(e, verts, idx, vfrom, v1, from, i1, rect, opaque, clear, w, h)) continue;
    e.validFrame = frame_;
    e.usedFrame = frame_;
    uses_.push_back({from, i1, e.texture, rect, opaque});
  }
  std::swap(prevVerts_, nextVerts_);
  std::swap(prevIndices_, nextIndices_);
  std::swap(prev_, nextPrev_);
  if (frame_ % kKeepFrames == 0) Evict();
  return uses_;
}

bool LayerCache::Redraw(Entry& e, std::span<const SDL_Vertex> verts, std::span<const int> indices, size_t v0, size_t v1,
                        size_t i0, size_t i1, SDL_Rect rect, bool opaque, Color clear, int w, int h) {
  e.validFrame = 0;
  const int64_t want = int64_t(rect.w) * rect.h;
  bool fits = e.texture && e.tw >= rect.w && e.th >= rect.h && int64_t(e.tw) * e.th <= 2 * want + 4096;
  if (!fits) {
    if (e.texture) {
      SDL_DestroyTexture(e.texture);
      pixels_ -= int64_t(e.tw) * e.th;
      e.texture = nullptr;
    }
    if (pixels_ + want > kMaxScreens * int64_t(w) * h) return false;
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
    if (!e.texture) return false;
    e.tw = rect.w;
    e.th = rect.h;
    pixels_ += want;
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
    e.opaque = !opaque;  // forces the blend mode below
  }
  if (e.opaque != opaque) {
    if (SDL_SetTextureBlendMode(e.texture, opaque ? SDL_BLENDMODE_NONE : premultiplied_) != 0) {
      blendedOk_ = false;  // this renderer cannot blend premultiplied colours
      SDL_DestroyTexture(e.texture);
      pixels_ -= int64_t(e.tw) * e.th;
      e.texture = nullptr;
      return false;
    }
    e.opaque = opaque;
  }
  if (SDL_SetRenderTarget(renderer_, e.texture) != 0) return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (opaque)
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  else
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  scratchVerts_.assign(verts.begin() + v0, verts.begin() + v1);
  for (SDL_Vertex& v : scratchVerts_) {
    v.position.x -= float(rect.x);
    v.position.y -= float(rect.y);
  }
  scratchIndices_.clear();
  for (size_t i = i0; i < i1; ++i) scratchIndices_.push_back(indices[i] - int(v0));
  drawFn_(drawCtx_, scratchVerts_, scratchIndices_.data(), int(scratchIndices_.size()));
  SDL_SetRenderTarget(renderer_, nullptr);
  e.rect = rect;
  e.clear = clear;
  return true;
}

size_t LayerCache::TextureCount() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) { return kv.second.texture; }));
}

void LayerCache::Evict() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.usedFrame + kKeepFrames < frame_) {
      if (it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        pixels_ -= int64_t(it->second.tw) * it->second.th;
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(history_, [&](const auto& kv) { return kv.second.seen + kKeepFrames < frame_; });
}

}  // namespace eng
