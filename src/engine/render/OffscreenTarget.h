#pragma once
// Frames drawn by the software renderer into a surface; no window, no display. Private.

#include "SdlTarget.h"

namespace eng {

class OffscreenTarget : public SdlTarget {
 public:
  // Takes ownership of all three; `renderer` draws into `big`, `supersample` times the size of
  // `frame`, which Present box-filters down into `frame`.
  OffscreenTarget(SDL_Surface* frame, SDL_Surface* big, SDL_Renderer* renderer, int supersample);
  ~OffscreenTarget() override;

  SDL_Point Size() const override { return {frame_->w, frame_->h}; }
  void Present(const DrawList& list, Color clear) override;
  bool SavePng(const std::string& path, std::string* error) override;
  bool ReadPixels(std::vector<Color>* out, std::string* error) override;

 private:
  void Downsample();

  SDL_Surface* frame_;
  SDL_Surface* big_;
  int supersample_;
  bool presented_ = false;
};

}  // namespace eng
