#pragma once
// Frames shown in an SDL window. Private; made by MakeWindowTarget.

#include "SdlTarget.h"

namespace eng {

class WindowTarget : public SdlTarget {
 public:
  // Takes ownership of both; `ownsVideo`: quit the video subsystem when done.
  WindowTarget(SDL_Window* window, SDL_Renderer* renderer, bool ownsVideo);
  ~WindowTarget() override;

  SDL_Point Size() const override;
  void Present(const DrawList& list, Color clear) override;
  bool SavePng(const std::string& path, std::string* error) override;
  bool ReadPixels(std::vector<Color>* out, std::string* error) override;
  SDL_Window* Window() const { return window_; }

 private:
  SDL_Window* window_;
  bool ownsVideo_;
  bool presented_ = false;
  // A presented back buffer is gone, so a screenshot draws the last frame again.
  DrawList last_;
  Color lastClear_{};
};

}  // namespace eng
