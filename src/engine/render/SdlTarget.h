#pragma once
// The part both targets share: executing a DrawList on an SDL_Renderer. Private to the folder.

#include "RenderTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SdlTarget : public RenderTarget {
 public:
  TextCache& Text() override { return *text_; }
  SDL_Renderer* Renderer() override { return renderer_; }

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

  // The leading triangles of a frame that did not change since the last frame (the backdrop layers:
  // water, arena, track, menu backdrop) are drawn once into a texture and copied from it while they
  // stay the same. Window frames only (scale 1, no snapping); call before Draw.
  void KeepStaticLayers(bool on) { keepLayers_ = on; }

  SDL_Renderer* renderer_;
  std::unique_ptr<TextCache> text_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> scaled_;
  bool software_ = false;  // the renderer rasterises on the CPU

 private:
  // How many leading indices of the list's first batch come from the cached layer texture (0: none).
  size_t StaticPrefix(const DrawList& list, Color clear);
  struct Layer {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    Color clear{};
    std::vector<SDL_Vertex> verts;  // what the texture shows: these vertices and indices
    std::vector<int> indices;
  };
  Layer layer_;
  std::vector<SDL_Vertex> prevVerts_;  // the last frame, to tell what stayed the same
  std::vector<int> prevIndices_;
  bool keepLayers_ = false;
};

}  // namespace eng
