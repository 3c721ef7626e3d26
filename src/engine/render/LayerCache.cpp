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

namespace {
bool SameText(const TextItem& a, const TextItem& b) {
  const TextStyle &x = a.style, &y = b.style;
  const Affine2 &m = a.transform, &n = b.transform;
  return a.utf8 == b.utf8 && a.maxWidthPx == b.maxWidthPx && x.sizePx == y.sizePx && x.color == y.color &&
         x.bold == y.bold && x.outline == y.outline && x.outlinePx == y.outlinePx && x.align == y.align && m.a == n.a &&
         m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}
}  // namespace

std::span<const LayerCache::Use> LayerCache::Prepare(const DrawList& list, std::span<const SDL_Vertex> verts,
                                                     Color clear, int w, int h, Drawer& drawer) {
  ++frame_;
  uses_.clear();
  std::span<const SDL_Vertex> own = list.Vertices();
  std::span<const int> idx = list.Indices();
  std::span<const DrawCommand> cmds = list.Commands();
  std::span<const TextItem> texts = list.Texts();
  // The clip depth each command draws at; a kept layer must draw all of it unclipped.
  depths_.resize(cmds.size());
  int depth = 0;
  for (size_t c = 0; c < cmds.size(); ++c) {
    if (cmds[c].kind == DrawCommand::Kind::PushClip) ++depth;
    depths_[c] = depth;
    if (cmds[c].kind == DrawCommand::Kind::PopClip) depth = std::max(depth - 1, 0);
  }
  // Nothing may come before the bottom layer for it to replace the clear colour.
  bool bottomFree = !cmds.empty() && cmds.front().kind == DrawCommand::Kind::Triangles && cmds.front().first == 0;

  nextVerts_.clear();
  nextIndices_.clear();
  nextTexts_.clear();
  nextPrev_.clear();
  size_t i0 = 0, v0 = 0, c0 = 0;
  for (const DrawList::Layer& layer : list.Layers()) {
    const size_t i1 = layer.indexEnd, v1 = layer.vertexEnd, c1 = layer.commandEnd;
    const size_t from = i0, vfrom = v0, cfrom = c0;
    i0 = i1;
    v0 = v1;
    c0 = c1;
    if (layer.id == 0 || v1 < vfrom || c1 < cfrom || i1 > idx.size() || v1 > own.size() || c1 > cmds.size()) continue;
    // The layer's commands: its triangles may begin in the batch open when the layer began.
    const size_t cstart = cfrom > 0 && cmds[cfrom - 1].kind == DrawCommand::Kind::Triangles ? cfrom - 1 : cfrom;
    bool unclipped = true;
    for (size_t c = cstart; c < c1; ++c) {
      const DrawCommand& cmd = cmds[c];
      if (cmd.kind == DrawCommand::Kind::Triangles) {
        if (cmd.first < i1 && size_t(cmd.first) + cmd.count > from) unclipped = unclipped && depths_[c] == 0;
      } else if (c >= cfrom) {
        unclipped = unclipped && cmd.kind == DrawCommand::Kind::Text && depths_[c] == 0 && cmd.first < texts.size();
      }
    }
    // Remember the layer for the next frame, its indices relative to its first vertex.
    Prev mine{nextVerts_.size(), 0, nextIndices_.size(), 0, nextTexts_.size(), 0};
    nextVerts_.insert(nextVerts_.end(), own.begin() + vfrom, own.begin() + v1);
    bool inRange = true;
    const int count = int(v1 - vfrom);
    for (size_t i = from; i < i1; ++i) {
      int r = idx[i] - int(vfrom);
      inRange = inRange && r >= 0 && r < count;
      nextIndices_.push_back(r);
    }
    if (unclipped)
      for (size_t c = cfrom; c < c1; ++c)
        if (cmds[c].kind == DrawCommand::Kind::Text) nextTexts_.push_back(texts[cmds[c].first]);
    mine.v1 = nextVerts_.size();
    mine.i1 = nextIndices_.size();
    mine.t1 = nextTexts_.size();
    if (!nextPrev_.emplace(layer.id, mine).second) continue;  // one layer per id

    bool same = false;
    if (auto p = prev_.find(layer.id); p != prev_.end() && p->second.v1 - p->second.v0 == v1 - vfrom &&
                                       p->second.i1 - p->second.i0 == i1 - from &&
                                       p->second.t1 - p->second.t0 == mine.t1 - mine.t0) {
      const Prev& q = p->second;
      same = std::memcmp(prevVerts_.data() + q.v0, own.data() + vfrom, (v1 - vfrom) * sizeof(SDL_Vertex)) == 0 &&
             std::memcmp(prevIndices_.data() + q.i0, nextIndices_.data() + mine.i0, (i1 - from) * sizeof(int)) == 0 &&
             std::equal(prevTexts_.begin() + ptrdiff_t(q.t0), prevTexts_.begin() + ptrdiff_t(q.t1),
                        nextTexts_.begin() + ptrdiff_t(mine.t0), SameText);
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
    if (!inRange || !unclipped || i1 - from < kMinIndices || (hist.same == 0 && hist.lastStill == 0)) continue;
    const bool opaque = from == 0 && cfrom == 0 && bottomFree;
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
      int ax = int(std::floor(x0)) - 1, ay = int(std::floor(y0)) - 1;
      int bx = int(std::ceil(x1)) + 1, by = int(std::ceil(y1)) + 1;
      for (size_t t = mine.t0; t < mine.t1; ++t) {
        SDL_Rect r = drawer.TextBounds(nextTexts_[t]);
        if (r.w <= 0 || r.h <= 0) continue;
        ax = std::min(ax, r.x - 1);
        ay = std::min(ay, r.y - 1);
        bx = std::max(bx, r.x + r.w + 1);
        by = std::max(by, r.y + r.h + 1);
      }
      ax = std::max(ax, 0);
      ay = std::max(ay, 0);
      bx = std::min(bx, w);
      by = std::min(by, h);
      if (bx <= ax || by <= ay) continue;
      rect = {ax, ay, bx - ax, by - ay};
    }
    Entry& e = entries_[layer.id];
    bool valid = same && e.texture && e.validFrame + 1 == frame_ && e.opaque == opaque &&
                 SDL_RectEquals(&e.rect, &rect) && (!opaque || e.clear == clear);
    if (!valid && !Redraw(e, drawer, list, verts, {from, i1, vfrom, v1, cstart, cfrom, c1}, rect, opaque, clear, w, h))
      continue;
    e.validFrame = frame_;
    e.usedFrame = frame_;
    uses_.push_back({from, i1, cfrom, c1, e.texture, rect, opaque});
  }
  std::swap(prevVerts_, nextVerts_);
  std::swap(prevIndices_, nextIndices_);
  std::swap(prevTexts_, nextTexts_);
  std::swap(prev_, nextPrev_);
  if (frame_ % kKeepFrames == 0) Evict();
  return uses_;
}

bool LayerCache::Redraw(Entry& e, Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts,
                        const Span& layer, SDL_Rect rect, bool opaque, Color clear, int w, int h) {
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
  const Vec2 shift{-float(rect.x), -float(rect.y)};
  scratchVerts_.assign(verts.begin() + ptrdiff_t(layer.v0), verts.begin() + ptrdiff_t(layer.v1));
  for (SDL_Vertex& v : scratchVerts_) {
    v.position.x += shift.x;
    v.position.y += shift.y;
  }
  std::span<const int> indices = list.Indices();
  scratchIndices_.clear();
  for (size_t i = layer.i0; i < layer.i1; ++i) scratchIndices_.push_back(indices[i] - int(layer.v0));
  // In the list's order: the layer's triangles, batch by batch, and the text between them.
  std::span<const DrawCommand> cmds = list.Commands();
  for (size_t c = layer.cstart; c < layer.c1; ++c) {
    const DrawCommand& cmd = cmds[c];
    if (cmd.kind == DrawCommand::Kind::Triangles) {
      size_t a = std::max<size_t>(cmd.first, layer.i0), b = std::min<size_t>(size_t(cmd.first) + cmd.count, layer.i1);
      if (b > a) drawer.Triangles(scratchVerts_, scratchIndices_.data() + (a - layer.i0), int(b - a));
    } else if (cmd.kind == DrawCommand::Kind::Text && c >= layer.cfrom) {
      drawer.Text(list.Texts()[cmd.first], shift);
    }
  }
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
