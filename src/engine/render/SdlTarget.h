#pragma once
// The part both targets share: executing a DrawList on an SDL_Renderer. Private to the folder.

#include "LayerCache.h"
#include "RenderTarget.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class SdlTarget : public RenderTarget {
 public:
  TextCache& Text() override { return *text_; }
  SDL_Renderer* Renderer() override { return renderer_; }
  size_t TakeRasterisedTriangles() override { return std::exchange(rasterised_, 0); }

 protected:
  // Takes ownership of `renderer`.
  explicit SdlTarget(SDL_Renderer* renderer);
  ~SdlTarget() override;
  // Clears and draws `list` into the renderer's current target, without presenting.
  // `scale` > 1 draws a frame that many times larger (for supersampling); it and `snap`
  // (round vertices to the nearest pixel for rasterisers that truncate) copy the vertices.
  void Draw(const DrawList& list, Color clear, int scale = 1, bool snap = false);
  // Draws indices [first, first + count) of a batch. With splitOpaque, runs of fully opaque
  // triangles go without blending: the software rasteriser then fills them directly instead of
  // blending each one through a temporary surface.
  void Geometry(std::span<const SDL_Vertex> verts, const int* indices, int count, bool splitOpaque);
  // Reads the renderer's current target as RGBA.
  bool ReadRenderer(std::vector<Color>* out, std::string* error);
  static bool Fail(std::string* error, std::string message);

  // Layers that stay the same from frame to frame (the water, the arena, the track, the menu's
  // cards) are drawn once into textures and copied from them while they stay the same. Window
  // frames only (scale 1); call before Draw.
  void KeepStaticLayers(bool on) { keepLayers_ = on; }

  SDL_Renderer* renderer_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<LayerCache> layers_;  // its textures belong to the renderer
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> scaled_;
  bool software_ = false;  // the renderer rasterises on the CPU
  size_t rasterised_ = 0;

 private:
  bool keepLayers_ = false;
};

}  // namespace eng
