#include "SdlTarget.h"

#include <algorithm>
#include <utility>

namespace eng {

SdlTarget::SdlTarget(SDL_Renderer* renderer) : renderer_(renderer), text_(std::make_unique<TextCache>(renderer)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlTarget::~SdlTarget() {
  text_.reset();  // its textures belong to the renderer
  if (layer_.texture) SDL_DestroyTexture(layer_.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool SdlTarget::Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

void SdlTarget::Draw(const DrawList& list, Color clear, int scale, bool snap) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  std::span<const SDL_Vertex> verts = list.Vertices();
  if (scale != 1 || snap) {
    // The software rasteriser truncates positions to whole pixels; half a pixel turns that into
    // rounding so shapes do not drift up and left.
    float k = float(scale), bias = snap ? 0.5f : 0.0f;
    scaled_.assign(verts.begin(), verts.end());
    for (SDL_Vertex& v : scaled_) {
      v.position.x = v.position.x * k + bias;
      v.position.y = v.position.y * k + bias;
    }
    verts = scaled_;
  }
  const Affine2 device = Affine2::Scale(float(scale));
  std::span<const int> indices = list.Indices();
  size_t skip = keepLayers_ && scale == 1 ? StaticPrefix(list, clear) : 0;
  clips_.clear();
  bool hidden = false;  // inside an empty clip
  for (const DrawCommand& cmd : list.Commands()) {
    switch (cmd.kind) {
      case DrawCommand::Kind::Triangles: {
        // The first batch may start with the cached layers, already on screen.
        size_t from = std::min<size_t>(skip, cmd.count);
        skip = 0;
        if (cmd.count > from && !hidden)
          Geometry(verts, indices.data() + cmd.first + from, int(cmd.count - from), software_);
        break;
      }
      case DrawCommand::Kind::Text:
        if (!hidden) text_->Draw(list.Texts()[cmd.first], device);
        break;
      case DrawCommand::Kind::PushClip: {
        SDL_Rect r{cmd.clip.x * scale, cmd.clip.y * scale, cmd.clip.w * scale, cmd.clip.h * scale};
        if (!clips_.empty()) {
          SDL_Rect out{};
          if (!SDL_IntersectRect(&r, &clips_.back(), &out)) out = {0, 0, 0, 0};
          r = out;
        }
        clips_.push_back(r);
        hidden = r.w <= 0 || r.h <= 0;
        if (!hidden) SDL_RenderSetClipRect(renderer_, &r);
        break;
      }
      case DrawCommand::Kind::PopClip:
        if (!clips_.empty()) clips_.pop_back();
        hidden = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
        SDL_RenderSetClipRect(renderer_, clips_.empty() || hidden ? nullptr : &clips_.back());
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

namespace {
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}
// Below this many indices a layer is cheaper to draw than to copy from a texture.
constexpr size_t kMinLayerIndices = 3 * 200;
}  // namespace

size_t SdlTarget::StaticPrefix(const DrawList& list, Color clear) {
  std::span<const SDL_Vertex> verts = list.Vertices();
  std::span<const int> indices = list.Indices();
  auto cmds = list.Commands();
  // Only a first batch that starts the frame can lie under everything else.
  size_t first = !cmds.empty() && cmds[0].kind == DrawCommand::Kind::Triangles && cmds[0].first == 0 ? cmds[0].count : 0;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  auto matches = [&](const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    if (v.size() > verts.size() || idx.size() > first) return false;
    for (size_t i = 0; i < idx.size(); ++i)
      if (idx[i] != indices[i]) return false;
    for (size_t i = 0; i < v.size(); ++i)
      if (!SameVertex(v[i], verts[i])) return false;
    return true;
  };
  size_t use = 0;
  if (layer_.texture && layer_.w == w && layer_.h == h && layer_.clear == clear && !layer_.indices.empty() &&
      matches(layer_.verts, layer_.indices)) {
    use = layer_.indices.size();
  } else if (first >= kMinLayerIndices && SDL_RenderTargetSupported(renderer_)) {
    // What stayed the same since the last frame: the leading vertices, and the leading triangles
    // that use only those.
    size_t vp = 0, nv = std::min(prevVerts_.size(), verts.size());
    while (vp < nv && SameVertex(prevVerts_[vp], verts[vp])) ++vp;
    size_t ip = 0, ni = std::min(prevIndices_.size(), first);
    while (ip < ni && prevIndices_[ip] == indices[ip] && size_t(indices[ip]) < vp) ++ip;
    // Cut at the last whole layer inside that: a layer only partly the same changes next frame.
    size_t cut = 0;
    for (size_t end : list.LayerEnds())
      if (end <= ip) cut = end;
    ip = cut;
    if (ip >= kMinLayerIndices) {
      if (!layer_.texture || layer_.w != w || layer_.h != h) {
        if (layer_.texture) SDL_DestroyTexture(layer_.texture);
        layer_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        layer_.w = w;
        layer_.h = h;
        if (layer_.texture) SDL_SetTextureBlendMode(layer_.texture, SDL_BLENDMODE_NONE);
      }
      if (layer_.texture && SDL_SetRenderTarget(renderer_, layer_.texture) == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        Geometry(verts, indices.data(), int(ip), software_);
        SDL_SetRenderTarget(renderer_, nullptr);
        int top = 0;
        for (size_t i = 0; i < ip; ++i) top = std::max(top, indices[i]);
        layer_.verts.assign(verts.begin(), verts.begin() + top + 1);
        layer_.indices.assign(indices.begin(), indices.begin() + ip);
        layer_.clear = clear;
        use = ip;
      }
    }
  }
  prevVerts_.assign(verts.begin(), verts.end());
  prevIndices_.assign(indices.begin(), indices.end());
  if (use == 0) return 0;
  SDL_RenderCopy(renderer_, layer_.texture, nullptr, nullptr);
  return use;
}

void SdlTarget::Geometry(std::span<const SDL_Vertex> verts, const int* indices, int count, bool splitOpaque) {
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
  for (int t = 3; t <= count; t += 3) {
    bool next = t < count && opaque(t);
    if (t < count && next == runOpaque) continue;
    SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), indices + start, t - start);
    start = t;
    runOpaque = next;
  }
}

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
