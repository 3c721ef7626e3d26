#pragma once
// Where frames go: a window or an offscreen surface, both drawn with SDL_RenderGeometry.

#include "Color.h"
#include "DrawList.h"
#include "TextCache.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  // Frame size in pixels (follows window resizes).
  virtual SDL_Point Size() const = 0;
  // Clears to `clear`, executes `list` in order and shows the frame.
  virtual void Present(const DrawList& list, Color clear) = 0;
  // Writes the last presented frame as PNG; false with *error (may be null) set on failure.
  virtual bool SavePng(const std::string& path, std::string* error) = 0;
  // The last presented frame as RGBA, row by row from the top; false with *error on failure.
  virtual bool ReadPixels(std::vector<Color>* out, std::string* error) = 0;
  // The text cache bound to this target's renderer; lives as long as the target.
  virtual TextCache& Text() = 0;
  // The SDL renderer (owned by the target), for callers that draw extra things themselves.
  virtual SDL_Renderer* Renderer() = 0;
  // Triangles handed to the rasteriser (kept layers' textures included) since the last call: what
  // a frame really costs once kept layers are copied instead of drawn. For the perf log.
  virtual size_t TakeRasterisedTriangles() { return 0; }
};

// A resizable "partygames" window (default 1280x720 when a size is <= 0), accelerated renderer
// with vsync, else the software renderer. Starts SDL video if needed; null with *error on failure.
std::unique_ptr<RenderTarget> MakeWindowTarget(int width, int height, bool fullscreen, std::string* error);
// The window of a window target (owned by it); null for any other target.
SDL_Window* WindowOf(RenderTarget& target);
// No window: the software renderer on a surface. Needs no video subsystem or display.
// Sizes are clamped to 1..8192; `supersample` (1..4) draws that many times larger and filters
// down, for smooth edges from a rasteriser that works in whole pixels. Null if memory runs out.
std::unique_ptr<RenderTarget> MakeOffscreenTarget(int width, int height, int supersample = 2);

}  // namespace eng
