#pragma once
// Draws into a small offscreen frame and reads back how much of it got covered.

#include "render/render.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {

class RasterFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 200;
  void SetUp() override {
    target_ = MakeOffscreenTarget(kSize, kSize);
    ASSERT_NE(target_, nullptr);
  }
  // Pixel space with y down, as the frame.
  Painter MakePainter() { return Painter(list_, Affine2::Identity()); }
  // Presents the list on black and returns the white coverage in pixels (red channel / 255).
  double Coverage() {
    Present(Color{0, 0, 0, 255});
    double sum = 0;
    for (const Color& c : pixels_) sum += c.r / 255.0;
    return sum;
  }
  void Present(Color clear) {
    target_->Present(list_, clear);
    std::string err;
    ASSERT_TRUE(target_->ReadPixels(&pixels_, &err)) << err;
  }
  Color At(int x, int y) const { return pixels_[size_t(y) * kSize + size_t(x)]; }

  std::unique_ptr<RenderTarget> target_;
  DrawList list_;
  std::vector<Color> pixels_;
};

}  // namespace eng
