/*
 * Shows draw lists in an SDL window and reads frames back for screenshots. MakeWindowTarget starts
 * video if needed, then opens the window and its renderer, undoing the earlier steps when a later
 * one fails; the destructor releases them in reverse. Present keeps a copy of its list, which
 * ReadPixels draws again and SavePng writes out, so both need an earlier Present.
 */
#include "WindowTarget.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <cstdio>

namespace eng {

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer, bool ownsVideo)
    : SdlTarget(renderer), window_(window), ownsVideo_(ownsVideo) {
  KeepStaticLayers(true);
}

WindowTarget::~WindowTarget() {
  // These base members would otherwise outlive this body, and textures must go before the renderer
  // that made them.
  text_.reset();
  layers_.reset();
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counts output pixels, not window units: on a high-density display a 1280x720 window may report
// 2560x1440.
SDL_Point WindowTarget::Size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void WindowTarget::Present(const DrawList& list, Color clear) {
  Draw(list, clear, 1, software_);  // the software fallback truncates positions
  SDL_RenderPresent(renderer_);
  last_ = list;
  lastClear_ = clear;
  presented_ = true;
}

bool WindowTarget::ReadPixels(std::vector<Color>* out, std::string* error) {
  if (!presented_) return Fail(error, "render: no frame has been presented yet");
  // Drawn into the back buffer and never presented, so nothing flickers.
  Draw(last_, lastClear_, 1, software_);
  return ReadRenderer(out, error);
}

bool WindowTarget::SavePng(const std::string& path, std::string* error) {
  std::vector<Color> pixels;
  if (!ReadPixels(&pixels, error)) return false;
  SDL_Point size = Size();
  // The surface borrows `pixels` without copying, so the vector must outlive it. A row is four
  // bytes per pixel: 1920 wide gives 7680.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Fail(error, std::string("render: screenshot surface failed: ") + SDL_GetError());
  // The result is held so the surface is freed on success and failure alike.
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) return Fail(error, "render: cannot write " + path + ": " + IMG_GetError());
  return true;
}

std::unique_ptr<RenderTarget> MakeWindowTarget(int width, int height, bool fullscreen, std::string* error) {
  auto fail = [&](std::string message) -> std::unique_ptr<RenderTarget> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  bool ownsVideo = false;
  // Video that was already running belongs to someone else and is left running at the end.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("render: no video: ") + SDL_GetError());
    ownsVideo = true;
  }
  // One bad side replaces both: 1920x0 opens as 1280x720.
  if (width <= 0 || height <= 0) {
    width = 1280;
    height = 720;
  }
  // SDL reads this hint when a texture is created, so it is set before any exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window =
      SDL_CreateWindow("partygames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    // The message is copied first, because the clean-up calls may change SDL's error text.
    std::string msg = std::string("render: cannot open a window: ") + SDL_GetError();
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(msg);
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    Log::Warn("render", std::string("no accelerated renderer (") + SDL_GetError() + "); using the software renderer");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    std::string msg = std::string("render: no renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(msg);
  }
  return std::make_unique<WindowTarget>(window, renderer, ownsVideo);
}

// Gives null for a target that is not a window; the target still owns the result.
SDL_Window* WindowOf(RenderTarget& target) {
  auto* w = dynamic_cast<WindowTarget*>(&target);
  return w ? w->Window() : nullptr;
}

}  // namespace eng
