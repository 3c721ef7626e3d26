/*
 * Replays a recorded draw list on an SDL renderer: triangles, text and nested clips, in list
 * order. Draw first prepares the vertices, then lets the layer cache render unchanging layers into
 * textures, clears if needed and walks the commands, copying each kept layer where its triangles
 * would have been. The layer cache draws through callbacks into the same geometry and text code as
 * the frame itself. Triangles pass through Geometry, which counts them and picks the blend mode,
 * so Draw sets blending again wherever it relies on it. Reading pixels back works on the
 * renderer's current target.
 */
#include "SdlTarget.h"

#include <algorithm>
#include <utility>

namespace eng {

// Software mode is taken from the renderer's own flags; if the query fails it stays false and
// triangles are drawn without splitting them by opacity.
SdlTarget::SdlTarget(SDL_Renderer* renderer)
    : renderer_(renderer),
      text_(std::make_unique<TextCache>(renderer)),
      layers_(std::make_unique<LayerCache>(renderer)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Members are destroyed only after this body has run, so both caches are released by hand first;
// otherwise they would destroy textures that went away with the renderer.
SdlTarget::~SdlTarget() {
  text_.reset();  // their textures belong to the renderer
  layers_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

// The result is false in every case, so a caller can store the message and fail in one return
// statement.
bool SdlTarget::Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

void SdlTarget::Draw(const DrawList& list, Color clear, int scale, bool snap) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  std::span<const SDL_Vertex> verts = list.Vertices();
  if (scale != 1 || snap) {
    // The software rasteriser truncates positions to whole pixels; half a pixel turns that into
    // rounding so shapes do not drift up and left.
    float k = float(scale), bias = snap ? 0.5f : 0.0f;
    // A copy is needed because the list is const. With scale 2 and snap, x = 10.3 becomes 21.1 and
    // truncates to 21, the rounded value of 20.6. The buffer is a member so its memory is reused
    // by later frames.
    scaled_.assign(verts.begin(), verts.end());
    for (SDL_Vertex& v : scaled_) {
      v.position.x = v.position.x * k + bias;
      v.position.y = v.position.y * k + bias;
    }
    verts = scaled_;
  }
  const Affine2 device = Affine2::Scale(float(scale));
  std::span<const int> indices = list.Indices();
  std::span<const LayerCache::Use> kept;
  // Kept textures are made at frame size, so they are used only at scale 1 and when the renderer
  // can draw into textures.
  if (keepLayers_ && scale == 1 && SDL_RenderTargetSupported(renderer_)) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    struct Drawer : LayerCache::Drawer {
      SdlTarget& t;
      explicit Drawer(SdlTarget& target) : t(target) {}
      // Going through Geometry makes triangles drawn into a layer's texture count as rasterised
      // too.
      void Triangles(std::span<const SDL_Vertex> v, const int* i, int n) override { t.Geometry(v, i, n, t.software_); }
      void Text(const TextItem& item, Vec2 offset) override { t.text_->Draw(item, Affine2::Translate(offset)); }
      SDL_Rect TextBounds(const TextItem& item) override { return t.text_->Bounds(item); }
    } drawer(*this);
    kept = layers_->Prepare(list, verts, clear, w, h, drawer);
    // Drawing layers on a software renderer can leave blending off, since Geometry keeps the mode
    // of its last run.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // A kept bottom layer already holds the clear colour.
  if (kept.empty() || !kept.front().opaque) {
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
  }
  // Two cursors walk the kept layers: this one moves on as soon as a layer is copied, while texts
  // later in that layer's command range must still be recognised as part of it.
  size_t next = 0;      // the next kept layer
  size_t nextText = 0;  // the first kept layer not behind the current command
  size_t keptTo = 0;    // indices below this are on screen already, from a texture or drawn
  clips_.clear();
  bool hidden = false;  // inside an empty clip
  std::span<const DrawCommand> cmds = list.Commands();
  for (size_t ci = 0; ci < cmds.size(); ++ci) {
    const DrawCommand& cmd = cmds[ci];
    switch (cmd.kind) {
      case DrawCommand::Kind::Triangles: {
        // A kept layer may go on into later batches (past the text inside it).
        size_t at = std::max<size_t>(cmd.first, keptTo), end = size_t(cmd.first) + cmd.count;
        // Kept layers are copied in their place between the rest.
        for (; next < kept.size() && kept[next].first < end; ++next) {
          const LayerCache::Use& u = kept[next];
          if (u.first > at) Geometry(verts, indices.data() + at, int(u.first - at), software_);
          // Source and destination have the same size, so the copy is one to one, without
          // filtering.
          SDL_Rect src{0, 0, u.rect.w, u.rect.h};
          if (u.texture) SDL_RenderCopy(renderer_, u.texture, &src, &u.rect);
          at = keptTo = u.end;
        }
        if (end > at && !hidden) Geometry(verts, indices.data() + at, int(end - at), software_);
        break;
      }
      case DrawCommand::Kind::Text:
        // Text inside a kept layer is in its texture.
        while (nextText < kept.size() && kept[nextText].commandEnd <= ci) ++nextText;
        // commandEnd is exclusive: a layer with commandFirst 2 and commandEnd 5 swallows the texts
        // among commands 2, 3 and 4.
        if (nextText < kept.size() && kept[nextText].commandFirst <= ci) break;
        if (!hidden) text_->Draw(list.Texts()[cmd.first], device);
        break;
      case DrawCommand::Kind::PushClip: {
        SDL_Rect r{cmd.clip.x * scale, cmd.clip.y * scale, cmd.clip.w * scale, cmd.clip.h * scale};
        // The stack holds clips already cut by their parents, so one intersection is enough: {80,
        // 80, 50, 50} inside {0, 0, 100, 100} is stored as {80, 80, 20, 20}.
        if (!clips_.empty()) {
          SDL_Rect out{};
          if (!SDL_IntersectRect(&r, &clips_.back(), &out)) out = {0, 0, 0, 0};
          r = out;
        }
        clips_.push_back(r);
        // An empty clip is not given to SDL; the flag makes the drawing steps skip instead.
        hidden = r.w <= 0 || r.h <= 0;
        if (!hidden) SDL_RenderSetClipRect(renderer_, &r);
        break;
      }
      case DrawCommand::Kind::PopClip:
        if (!clips_.empty()) clips_.pop_back();
        // The enclosing clip may be empty as well, so the flag is worked out again from the new
        // top of the stack.
        hidden = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
        SDL_RenderSetClipRect(renderer_, clips_.empty() || hidden ? nullptr : &clips_.back());
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Indices come in threes, and with splitOpaque there must be at least one triangle because the
// first is examined before the loop. The blend mode of the last run stays set.
void SdlTarget::Geometry(std::span<const SDL_Vertex> verts, const int* indices, int count, bool splitOpaque) {
  rasterised_ += size_t(count) / 3;
  if (!splitOpaque) {
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), indices, count);
    return;
  }
  auto opaque = [&](int t) {
    return verts[indices[t]].color.a == 255 && verts[indices[t + 1]].color.a == 255 &&
           verts[indices[t + 2]].color.a == 255;
  };
  int start = 0;
  bool runOpaque = opaque(0);
  // The loop runs one step past the last triangle to flush the final run. With two opaque
  // triangles and a translucent one, t = 6 draws indices 0 to 5 unblended and t = 9 draws 6 to 8
  // blended.
  for (int t = 3; t <= count; t += 3) {
    bool next = t < count && opaque(t);
    if (t < count && next == runOpaque) continue;
    SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), indices + start, t - start);
    start = t;
    runOpaque = next;
  }
}

// Rows are packed without padding, hence the pitch of four bytes times the width. When reading
// fails, the output has already been resized, so its contents mean nothing.
bool SdlTarget::ReadRenderer(std::vector<Color>* out, std::string* error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    return Fail(error, std::string("render: no frame size: ") + SDL_GetError());
  }
  out->resize(size_t(w) * size_t(h));
  static_assert(sizeof(Color) == 4, "Color must be four packed bytes");
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->data(), w * 4) != 0) {
    return Fail(error, std::string("render: reading the frame failed: ") + SDL_GetError());
  }
  return true;
}

}  // namespace eng
