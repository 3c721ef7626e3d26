/*
 * Draws frames in memory with SDL's software renderer, for saving as PNG or reading back as
 * pixels. The factory makes a frame surface and, when supersampling, a larger one that the
 * renderer draws into; at a factor of 1 both pointers name the same surface. Presenting draws the
 * list, flushes the renderer and averages the large surface down into the frame. Both ways of
 * reading the result fail until a frame has been presented.
 */
#include "OffscreenTarget.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace eng {

OffscreenTarget::OffscreenTarget(SDL_Surface* frame, SDL_Surface* big, SDL_Renderer* renderer, int supersample)
    : SdlTarget(renderer), frame_(frame), big_(big), supersample_(supersample) {}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the big surface, so it goes first.
  text_.reset();
  // The cache holds textures of this renderer, and SDL_DestroyRenderer frees those, so the cache
  // has to go first.
  layers_.reset();
  SDL_DestroyRenderer(renderer_);
  // The base destructor runs after this one and must not find the dangling pointer.
  renderer_ = nullptr;
  if (big_ != frame_) SDL_FreeSurface(big_);
  SDL_FreeSurface(frame_);
}

void OffscreenTarget::Present(const DrawList& list, Color clear) {
  Draw(list, clear, supersample_, true);
  SDL_RenderPresent(renderer_);  // flushes the queued commands into the surface
  Downsample();
  presented_ = true;
}

void OffscreenTarget::Downsample() {
  if (big_ == frame_) return;
  const int k = supersample_, n = k * k;
  const auto* src = static_cast<const uint8_t*>(big_->pixels);
  auto* dst = static_cast<uint8_t*>(frame_->pixels);
  for (int y = 0; y < frame_->h; ++y) {
    uint8_t* out = dst + y * frame_->pitch;
    for (int x = 0; x < frame_->w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int j = 0; j < k; ++j) {
        const uint8_t* in = src + (y * k + j) * big_->pitch + x * k * 4;
        // Four bytes a pixel, so the low two bits of i pick the channel.
        for (int i = 0; i < k * 4; ++i) sum[i & 3] += in[i];
      }
      // Adding n / 2 rounds to nearest: at k = 2, samples 255, 255, 0, 0 sum to 510, and (510 + 2)
      // / 4 gives 128.
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = uint8_t((sum[c] + n / 2) / n);
    }
  }
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) {
  if (!presented_) return Fail(error, "render: no frame has been presented yet");
  if (IMG_SavePNG(frame_, path.c_str()) != 0) {
    return Fail(error, "render: cannot write " + path + ": " + IMG_GetError());
  }
  return true;
}

bool OffscreenTarget::ReadPixels(std::vector<Color>* out, std::string* error) {
  if (!presented_) return Fail(error, "render: no frame has been presented yet");
  // The frame is RGBA32, byte for byte the layout of Color.
  out->resize(size_t(frame_->w) * size_t(frame_->h));
  for (int y = 0; y < frame_->h; ++y) {
    // Row by row, since a surface's pitch may exceed width * 4 while `out` is tightly packed.
    std::memcpy(out->data() + size_t(y) * frame_->w, static_cast<const uint8_t*>(frame_->pixels) + y * frame_->pitch,
                size_t(frame_->w) * 4);
  }
  return true;
}

std::unique_ptr<RenderTarget> MakeOffscreenTarget(int width, int height, int supersample) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  // The factor then drops until both sides fit: 8192 wide at 4 falls to 2, as 8192 * 2 = 16384
  // still passes.
  supersample = std::clamp(supersample, 1, 4);
  while (supersample > 1 && (width * supersample > 16384 || height * supersample > 16384)) --supersample;
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* big = supersample == 1 ? frame
                                      : SDL_CreateRGBSurfaceWithFormat(0, width * supersample, height * supersample, 32,
                                                                       SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = big ? SDL_CreateSoftwareRenderer(big) : nullptr;
  if (!frame || !big || !renderer) {
    Log::Warn("render",
              "offscreen frame " + std::to_string(width) + "x" + std::to_string(height) + " failed: " + SDL_GetError());
    if (big && big != frame) SDL_FreeSurface(big);
    if (frame) SDL_FreeSurface(frame);
    return nullptr;
  }
  return std::make_unique<OffscreenTarget>(frame, big, renderer, supersample);
}

}  // namespace eng
