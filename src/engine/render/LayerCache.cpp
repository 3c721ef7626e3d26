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
// A layer folds into the bottom layer's texture once it has held still (or changed only with the
// bottom layer) this many frames; one that changes more often would have the fold made again and
// again.
constexpr int kFoldFrames = 20, kFoldFramesMost = 1280;
// How far from whole pixels a shift may be and still count as whole.
constexpr float kShiftSlack = 1.0f / 256;
// The fold is drawn again in tiles this many pixels a side, in at most this many parts.
constexpr int kTile = 32;
constexpr size_t kMaxParts = 32;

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
bool SameText(const TextItem& a, const TextItem& b, float dx = 0, float dy = 0) {
  const TextStyle &x = a.style, &y = b.style;
  const Affine2 &m = a.transform, &n = b.transform;
  return a.utf8 == b.utf8 && a.maxWidthPx == b.maxWidthPx && x.sizePx == y.sizePx && x.color == y.color &&
         x.bold == y.bold && x.outline == y.outline && x.outlinePx == y.outlinePx && x.align == y.align && m.a == n.a &&
         m.b == n.b && m.c == n.c && m.d == n.d && std::fabs(n.tx - m.tx - dx) <= kShiftSlack &&
         std::fabs(n.ty - m.ty - dy) <= kShiftSlack;
}

// Whether `now` is `before` moved by one whole-pixel offset (not none), colours and texture
// coordinates unchanged.
bool WholePixelShift(const SDL_Vertex* before, const SDL_Vertex* now, size_t n, int* dx, int* dy) {
  if (n == 0) return false;
  const float fx = now[0].position.x - before[0].position.x, fy = now[0].position.y - before[0].position.y;
  const float rx = std::round(fx), ry = std::round(fy);
  if (rx == 0 && ry == 0) return false;
  for (size_t i = 0; i < n; ++i) {
    const SDL_Vertex &a = before[i], &b = now[i];
    if (std::memcmp(&a.color, &b.color, sizeof a.color) != 0 || a.tex_coord.x != b.tex_coord.x ||
        a.tex_coord.y != b.tex_coord.y || std::fabs(b.position.x - a.position.x - rx) > kShiftSlack ||
        std::fabs(b.position.y - a.position.y - ry) > kShiftSlack)
      return false;
  }
  *dx = int(rx);
  *dy = int(ry);
  return true;
}
}  // namespace

std::span<const LayerCache::Use> LayerCache::Prepare(const DrawList& list, std::span<const SDL_Vertex> verts,
                                                     Color clear, int w, int h, Drawer& drawer) {
  ++frame_;
  uses_.clear();
  seen_.clear();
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
  bool bottomKept = false;  // the first layer is kept opaque: seen_[0]
  bool bottomMarked = false;  // tiles_ holds the bottom layer's changed triangles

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
    Seen& seen = seen_.emplace_back();
    seen.id = layer.id;
    seen.rect = {0, 0, w, h};  // until known
    if (layer.id == 0 || v1 < vfrom || c1 < cfrom || i1 > idx.size() || v1 > own.size() || c1 > cmds.size()) continue;
    // The layer's commands: its triangles may begin in the batch open when the layer began.
    const size_t cstart = cfrom > 0 && cmds[cfrom - 1].kind == DrawCommand::Kind::Triangles ? cfrom - 1 : cfrom;
    seen.span = {from, i1, vfrom, v1, cstart, cfrom, c1};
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

    const bool bottom = from == 0 && cfrom == 0 && bottomFree;
    // The same as last frame, or the same shape moved by whole pixels.
    bool same = false, moved = false;
    int dx = 0, dy = 0;
    if (auto p = prev_.find(layer.id); p != prev_.end() && p->second.t1 - p->second.t0 == mine.t1 - mine.t0) {
      const Prev& q = p->second;
      auto textsMatch = [&](float sx, float sy) {
        for (size_t t = 0; t < q.t1 - q.t0; ++t)
          if (!SameText(prevTexts_[q.t0 + t], nextTexts_[mine.t0 + t], sx, sy)) return false;
        return true;
      };
      seen.sameText = textsMatch(0, 0);
      seen.prev = q;
      if (q.v1 - q.v0 == v1 - vfrom && q.i1 - q.i0 == i1 - from &&
          std::memcmp(prevIndices_.data() + q.i0, nextIndices_.data() + mine.i0, (i1 - from) * sizeof(int)) == 0) {
        same = seen.sameText &&
               std::memcmp(prevVerts_.data() + q.v0, own.data() + vfrom, (v1 - vfrom) * sizeof(SDL_Vertex)) == 0;
        // The bottom layer fills the frame: moved, it needs drawing again.
        moved = !same && !bottom &&
                WholePixelShift(prevVerts_.data() + q.v0, own.data() + vfrom, v1 - vfrom, &dx, &dy) &&
                textsMatch(float(dx), float(dy));
      }
    }
    // The bottom layer changed in places only (confetti stepping over a still backdrop): the fold is
    // drawn again there, so it still counts as holding still. Counted as a change, it would be drawn
    // raw, all of it, with every layer over it, whenever it changes more often than every other
    // frame (as on a slow start), and the frames it slows keep it so.
    bool local = false;
    if (bottom && !same && seen.sameText) {
      ClearTiles(w, h);
      MarkChangedTriangles(seen, list);
      bottomMarked = true;
      const int64_t marked = std::count(tiles_.begin(), tiles_.end(), uint8_t(1));
      local = marked * kTile * kTile * 2 <= int64_t(w) * h;
    }
    History& hist = history_[layer.id];
    if (hist.seen + 1 != frame_) hist = {};
    if (same || moved || local) {
      ++hist.same;
    } else {
      hist.lastStill = hist.same;
      hist.same = 0;
    }
    // A change along with the bottom layer's costs the fold nothing more.
    const bool bottomChanged = seen_.size() > 1 && seen_.front().bottom && !seen_.front().same;
    hist.steady = same || bottomChanged ? hist.steady + 1 : 0;
    // Each time a layer leaves the fold it is made again: one that keeps coming back waits longer.
    if (hist.foldAfter == 0) hist.foldAfter = kFoldFrames;
    if (hist.folded && hist.steady == 0) hist.foldAfter = std::min(hist.foldAfter * 2, kFoldFramesMost);
    hist.seen = frame_;
    seen.whole = inRange && unclipped;
    seen.same = same;
    seen.foldable = seen.whole && hist.steady >= hist.foldAfter;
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
    // A layer on the move (a scrolling backdrop) keeps all of itself, up to a frame past each edge,
    // so its next step only moves the texture; the part in the frame is all that is copied.
    const bool roomy = moved && ax >= -w && ay >= -h && bx <= 2 * w && by <= 2 * h &&
                       int64_t(bx - ax) * (by - ay) <= 2 * int64_t(w) * h;
    const bool whole = roomy || (ax >= 0 && ay >= 0 && bx <= w && by <= h);
    if (!roomy) {
      ax = std::max(ax, 0);
      ay = std::max(ay, 0);
      bx = std::min(bx, w);
      by = std::min(by, h);
    }
    // Text under a clip is not looked at: such a layer counts as covering the frame.
    const SDL_Rect rect = !unclipped || !inRange ? SDL_Rect{0, 0, w, h}
                          : bx > ax && by > ay   ? SDL_Rect{ax, ay, bx - ax, by - ay}
                                                 : SDL_Rect{0, 0, 0, 0};
    seen.rect = rect;
    // A steady layer folds into the bottom one when no layer between them that stays out overlaps
    // it: drawn before them, it shows the same.
    if (!bottom && seen_.front().bottom && seen.foldable) {
      seen.member = true;
      for (size_t k = 1; k + 1 < seen_.size() && seen.member; ++k)
        seen.member = seen_[k].member || !SDL_HasIntersection(&seen_[k].rect, &rect);
    }
    hist.folded = seen.member;

    // Only layers that do not change every frame, big enough, whole and unclipped are kept.
    // A layer still for one frame at a time (a body stepped by physics at 50 Hz under a 60 Hz
    // window) would cost a texture redraw at every change: drawing it costs less.
    if (!inRange || !unclipped || (hist.same < 2 && hist.lastStill < 2)) continue;
    if (bottom) {
      seen.bottom = bottomKept = true;  // decided below, with what folds into it
      continue;
    }
    if (i1 - from < kMinIndices) continue;
    // A layer that changed inside the fold is drawn straight into it, not into a texture of its own
    // first.
    if (!same && seen.member) continue;
    if (!blendedOk_ || rect.w <= 0) continue;
    Entry& e = entries_[layer.id];
    const bool fresh = e.texture && e.validFrame + 1 == frame_ && !e.opaque;
    // A texture that holds all of its layer shows it wherever it went.
    bool valid = false;
    if (fresh && moved && e.whole) {
      e.rect.x += dx;
      e.rect.y += dy;
      valid = true;
    } else if (fresh && same) {
      valid = e.whole || SDL_RectEquals(&e.rect, &rect);
    }
    if (!valid) {
      if (!Redraw(e, drawer, list, verts, seen.span, rect, false, clear, w, h)) continue;
      e.whole = whole;
    }
    e.validFrame = frame_;
    e.usedFrame = frame_;
    seen.kept = &e;
  }

  // The steady layers right above the bottom one fold into its texture.
  fold_.clear();
  bool folded = false;  // the bottom texture holds the members
  if (bottomKept) {
    const Seen& bottom = seen_.front();
    size_t indices = bottom.span.i1;
    for (const Seen& m : seen_)
      if (m.member) {
        indices += m.span.i1 - m.span.i0;
        fold_.push_back(m.id);
      }
    bottomKept = indices >= kMinIndices;
  }
  if (bottomKept) {
    const Seen& bottom = seen_.front();
    const SDL_Rect rect{0, 0, w, h};
    Entry& e = entries_[bottom.id];
    const bool texValid = e.texture && e.validFrame + 1 == frame_ && e.opaque && SDL_RectEquals(&e.rect, &rect) &&
                          e.clear == clear;
    bool valid = texValid && bottom.same && e.folded == fold_;
    // The layers in the fold both before and now keep their order (else all is drawn again).
    auto inOrder = [&] {
      auto in = [](const std::vector<uint64_t>& ids, uint64_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
      };
      // Both lists hold the same shared layers: walk them side by side, passing over the others.
      size_t j = 0;
      for (uint64_t id : e.folded) {
        if (!in(fold_, id)) continue;
        while (!in(e.folded, fold_[j])) ++j;
        if (fold_[j++] != id) return false;
      }
      return true;
    };
    if (texValid && !valid && (bottom.same || bottom.sameText) && e.foldedRects.size() == e.folded.size() &&
        inOrder()) {
      // Only part of the fold changed: the bottom layer's own changed triangles (marked above),
      // the layers that left or joined the fold, where they were or are now, and members that
      // changed with the bottom layer, both places.
      if (!bottomMarked) ClearTiles(w, h);
      for (size_t k = 0; k < e.folded.size(); ++k) {
        auto now = std::find_if(seen_.begin() + 1, seen_.end(),
                                [&](const Seen& s) { return s.member && s.id == e.folded[k]; });
        if (now == seen_.end() || !now->same) MarkTiles(e.foldedRects[k]);
      }
      for (size_t s = 1; s < seen_.size(); ++s)
        if (seen_[s].member && (!seen_[s].same ||
                                std::find(e.folded.begin(), e.folded.end(), seen_[s].id) == e.folded.end()))
          MarkTiles(seen_[s].rect);
      // Fewer, bigger parts when there are many: each costs a draw of every layer that reaches it.
      for (int scale = 1;; scale *= 2) {
        TileRects(scale, w, h, &parts_);
        if (parts_.size() <= kMaxParts || scale * kTile >= std::max(w, h)) break;
      }
      int64_t area = 0;
      for (const SDL_Rect& r : parts_) area += int64_t(r.w) * r.h;
      // A small change is drawn again in its place; a big one costs about as much as all of it.
      if (area * 2 <= int64_t(w) * h) {
        if (!parts_.empty()) RedrawFold(e, drawer, list, verts, parts_, clear);
        valid = true;
      }
    }
    if (!valid) {
      valid = Redraw(e, drawer, list, verts, bottom.span, rect, true, clear, w, h) &&
              SDL_SetRenderTarget(renderer_, e.texture) == 0;
      if (valid) {
        DrawMembers(drawer, list, verts);
        SDL_SetRenderTarget(renderer_, nullptr);
      }
    }
    if (valid) {
      e.folded = fold_;
      e.foldedRects.clear();
      for (size_t s = 1; s < seen_.size(); ++s)
        if (seen_[s].member) e.foldedRects.push_back(seen_[s].rect);
    }
    if (valid) {
      e.validFrame = frame_;
      e.usedFrame = frame_;
      uses_.push_back({0, bottom.span.i1, 0, bottom.span.c1, e.texture, rect, true});
      folded = true;
    } else {
      e.folded.clear();
      e.foldedRects.clear();
    }
  }
  // Folded layers are on screen with the bottom one: nothing to copy.
  for (size_t s = 1; s < seen_.size(); ++s) {
    const Span& m = seen_[s].span;
    if (folded && seen_[s].member)
      uses_.push_back({m.i0, m.i1, m.cfrom, m.c1, nullptr, {}, false});
    else if (const Entry* k = seen_[s].kept)
      uses_.push_back({m.i0, m.i1, m.cfrom, m.c1, k->texture, k->rect, false});
  }
  copied_ = 0;
  for (const Use& u : uses_) {
    const SDL_Rect frame{0, 0, w, h};
    SDL_Rect on{};
    if (SDL_IntersectRect(&u.rect, &frame, &on)) copied_ += int64_t(on.w) * on.h;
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
  ++redraws_;
  redrawn_ += want;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (opaque)
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  else
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  DrawSpan(drawer, list, verts, layer, {-float(rect.x), -float(rect.y)});
  SDL_SetRenderTarget(renderer_, nullptr);
  e.rect = rect;
  e.clear = clear;
  return true;
}

void LayerCache::RedrawFold(Entry& e, Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts,
                            std::span<const SDL_Rect> parts, Color clear) {
  if (SDL_SetRenderTarget(renderer_, e.texture) != 0) return;
  ++redraws_;
  // The parts do not overlap, so each layer is drawn into all of them before the next, in one call
  // where it can be: a rasteriser that pays for every call pays once a layer, not once a part.
  for (const SDL_Rect& part : parts) redrawn_ += int64_t(part.w) * part.h;
  // A clear ignores the clip: the parts are filled instead.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderFillRects(renderer_, parts.data(), int(parts.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t s = 0; s < seen_.size(); ++s) {
    const Seen& layer = seen_[s];
    if (s > 0 && !layer.member) continue;
    if (const Entry* k = s > 0 ? layer.kept : nullptr) {
      // A folded layer with a texture of its own is copied into every part it reaches at once: a
      // quad a part, texels one to one.
      scratchVerts_.clear();
      scratchIndices_.clear();
      const float tw = float(k->tw), th = float(k->th);
      for (const SDL_Rect& part : parts) {
        SDL_Rect on{};
        if (!SDL_IntersectRect(&part, &k->rect, &on)) continue;
        const int base = int(scratchVerts_.size());
        const float x0 = float(on.x), y0 = float(on.y), x1 = float(on.x + on.w), y1 = float(on.y + on.h);
        const float u0 = float(on.x - k->rect.x) / tw, v0 = float(on.y - k->rect.y) / th;
        const float u1 = float(on.x + on.w - k->rect.x) / tw, v1 = float(on.y + on.h - k->rect.y) / th;
        const SDL_Color white{255, 255, 255, 255};
        scratchVerts_.push_back({{x0, y0}, white, {u0, v0}});
        scratchVerts_.push_back({{x1, y0}, white, {u1, v0}});
        scratchVerts_.push_back({{x1, y1}, white, {u1, v1}});
        scratchVerts_.push_back({{x0, y1}, white, {u0, v1}});
        scratchIndices_.insert(scratchIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
      if (!scratchIndices_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);  // the quads keep to the parts
        SDL_RenderGeometry(renderer_, k->texture, scratchVerts_.data(), int(scratchVerts_.size()),
                           scratchIndices_.data(), int(scratchIndices_.size()));
      }
      continue;
    }
    for (const SDL_Rect& part : parts) {
      if (s > 0 && !SDL_HasIntersection(&layer.rect, &part)) continue;
      SDL_RenderSetClipRect(renderer_, &part);
      DrawSpanWithin(drawer, list, verts, layer.span, part);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void LayerCache::DrawMembers(Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts) {
  // Folded layers come from their own textures where they have them.
  for (size_t s = 1; s < seen_.size(); ++s) {
    if (!seen_[s].member) continue;
    if (const Entry* k = seen_[s].kept) {
      SDL_Rect src{0, 0, k->rect.w, k->rect.h};
      SDL_RenderCopy(renderer_, k->texture, &src, &k->rect);
    } else {
      DrawSpan(drawer, list, verts, seen_[s].span, {0, 0});
    }
  }
}

void LayerCache::DrawSpanWithin(Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts,
                                const Span& layer, const SDL_Rect& within) {
  std::span<const int> indices = list.Indices();
  // A pixel of margin, as for a layer's bounds.
  const float x0 = float(within.x - 1), y0 = float(within.y - 1), x1 = float(within.x + within.w + 1),
              y1 = float(within.y + within.h + 1);
  auto misses = [&](size_t i) {
    const SDL_FPoint &a = verts[size_t(indices[i])].position, &b = verts[size_t(indices[i + 1])].position,
                     &c = verts[size_t(indices[i + 2])].position;
    if (std::max({a.x, b.x, c.x}) < x0 || std::min({a.x, b.x, c.x}) > x1 || std::max({a.y, b.y, c.y}) < y0 ||
        std::min({a.y, b.y, c.y}) > y1)
      return true;
    // A long thin triangle (a ray, a fan's sliver) may pass the rectangle by: all four corners
    // outside one of its edges.
    const SDL_FPoint p[3] = {a, b, c};
    const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    for (int k = 0; k < 3; ++k) {
      const SDL_FPoint &u = p[k], &v = p[(k + 1) % 3];
      const float ex = v.x - u.x, ey = v.y - u.y;
      auto outside = [&](float x, float y) { return (ex * (y - u.y) - ey * (x - u.x)) * turn < 0; };
      if (outside(x0, y0) && outside(x1, y0) && outside(x0, y1) && outside(x1, y1)) return true;
    }
    return false;
  };
  std::span<const DrawCommand> cmds = list.Commands();
  for (size_t c = layer.cstart; c < layer.c1; ++c) {
    const DrawCommand& cmd = cmds[c];
    if (cmd.kind == DrawCommand::Kind::Triangles) {
      size_t a = std::max<size_t>(cmd.first, layer.i0), b = std::min<size_t>(size_t(cmd.first) + cmd.count, layer.i1);
      scratchIndices_.clear();
      for (size_t i = a; i + 2 < b; i += 3)
        if (!misses(i)) scratchIndices_.insert(scratchIndices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
      if (!scratchIndices_.empty())
        drawer.Triangles(verts, scratchIndices_.data(), int(scratchIndices_.size()));
    } else if (cmd.kind == DrawCommand::Kind::Text && c >= layer.cfrom) {
      drawer.Text(list.Texts()[cmd.first], {0, 0});
    }
  }
}

void LayerCache::ClearTiles(int w, int h) {
  tilesX_ = (w + kTile - 1) / kTile;
  tilesY_ = (h + kTile - 1) / kTile;
  tiles_.assign(size_t(tilesX_) * tilesY_, 0);
}

void LayerCache::MarkTiles(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  const int tx0 = std::max(r.x / kTile, 0), ty0 = std::max(r.y / kTile, 0);
  const int tx1 = std::min((r.x + r.w - 1) / kTile, tilesX_ - 1), ty1 = std::min((r.y + r.h - 1) / kTile, tilesY_ - 1);
  for (int ty = ty0; ty <= ty1; ++ty)
    for (int tx = tx0; tx <= tx1; ++tx) tiles_[size_t(ty) * tilesX_ + tx] = 1;
}

void LayerCache::MarkChangedTriangles(const Seen& bottom, const DrawList& list) {
  const Span& sp = bottom.span;
  const Prev& q = bottom.prev;
  const SDL_Vertex* now = list.Vertices().data() + sp.v0;
  const SDL_Vertex* was = prevVerts_.data() + q.v0;
  const int* nowIdx = list.Indices().data() + sp.i0;
  const int* wasIdx = prevIndices_.data() + q.i0;
  const size_t nowCount = (sp.i1 - sp.i0) / 3, wasCount = (q.i1 - q.i0) / 3;
  const int nowVerts = int(sp.v1 - sp.v0), wasVerts = int(q.v1 - q.v0);
  const float fw = float(tilesX_ * kTile), fh = float(tilesY_ * kTile);
  // Two pixels of margin: a pixel for the edge, and the drawn vertices may sit half a pixel off
  // the list's own.
  auto mark = [&](const SDL_Vertex* v, const int* t, int base, int count) {
    const int a = t[0] - base, b = t[1] - base, c = t[2] - base;
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) return;
    const float x0 = std::min({v[a].position.x, v[b].position.x, v[c].position.x});
    const float y0 = std::min({v[a].position.y, v[b].position.y, v[c].position.y});
    const float x1 = std::max({v[a].position.x, v[b].position.x, v[c].position.x});
    const float y1 = std::max({v[a].position.y, v[b].position.y, v[c].position.y});
    if (!(x1 >= -2 && y1 >= -2 && x0 <= fw + 2 && y0 <= fh + 2)) return;  // off the frame (or not a number)
    const int ax = int(std::floor(std::max(x0, -4.0f))) - 2, ay = int(std::floor(std::max(y0, -4.0f))) - 2;
    const int bx = int(std::ceil(std::min(x1, fw + 4))) + 2, by = int(std::ceil(std::min(y1, fh + 4))) + 2;
    MarkTiles({ax, ay, bx - ax, by - ay});
  };
  // The n-th triangle of each frame: where it differs, both places. A change in the triangulation
  // alone (a polygon clipped into other ears) shows the same way.
  auto same = [&](size_t n) {
    for (int k = 0; k < 3; ++k) {
      const int a = nowIdx[3 * n + k] - int(sp.v0), b = wasIdx[3 * n + k];
      if (a < 0 || b < 0 || a >= nowVerts || b >= wasVerts ||
          std::memcmp(&now[a], &was[b], sizeof(SDL_Vertex)) != 0)
        return false;
    }
    return true;
  };
  for (size_t n = 0; n < std::max(nowCount, wasCount); ++n) {
    if (n < nowCount && n < wasCount && same(n)) continue;
    if (n < wasCount) mark(was, wasIdx + 3 * n, 0, wasVerts);
    if (n < nowCount) mark(now, nowIdx + 3 * n, int(sp.v0), nowVerts);
  }
}

void LayerCache::TileRects(int scale, int w, int h, std::vector<SDL_Rect>* out) const {
  out->clear();
  const int cell = kTile * scale;
  const int cx = (tilesX_ + scale - 1) / scale, cy = (tilesY_ + scale - 1) / scale;
  auto marked = [&](int x, int y) {
    for (int ty = y * scale; ty < std::min((y + 1) * scale, tilesY_); ++ty)
      for (int tx = x * scale; tx < std::min((x + 1) * scale, tilesX_); ++tx)
        if (tiles_[size_t(ty) * tilesX_ + tx]) return true;
    return false;
  };
  for (int y = 0; y < cy; ++y) {
    const size_t above = out->size();
    for (int x = 0; x < cx;) {
      if (!marked(x, y)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < cx && marked(end, y)) ++end;
      SDL_Rect r{x * cell, y * cell, std::min(end * cell, w) - x * cell, std::min((y + 1) * cell, h) - y * cell};
      // A run under one of the same width above makes that one taller.
      auto same = std::find_if(out->begin(), out->begin() + ptrdiff_t(above),
                               [&](const SDL_Rect& o) { return o.x == r.x && o.w == r.w && o.y + o.h == r.y; });
      if (same != out->begin() + ptrdiff_t(above))
        same->h += r.h;
      else
        out->push_back(r);
      x = end;
    }
  }
}

void LayerCache::DrawSpan(Drawer& drawer, const DrawList& list, std::span<const SDL_Vertex> verts, const Span& layer,
                          Vec2 shift) {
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
