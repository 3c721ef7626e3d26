/*
 * Presents draw lists to render targets and compares single pixels with the expected colours, read
 * from a saved PNG or straight from the target. The fixture cases use its small offscreen frame,
 * where the clip in force and the order of drawing decide which colour wins. The window case makes
 * its own target and is skipped where no window can be opened.
 */
#include "RasterFixture.h"
#include "render/render.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace eng {
namespace {

// The green channels stay far below 200, which lets the text order test tell white glyphs from
// these colours.
const Color kRed{230, 30, 40, 255}, kBlue{20, 90, 230, 255}, kBack{10, 20, 30, 255};

using TargetTest = RasterFixture;

TEST_F(TargetTest, SavesAPngThatReadsBackWithItsSizeAndColours) {
  std::string path = (std::filesystem::temp_directory_path() / "pg_render_target_test.png").string();
  std::string err;
  // Must run before the first Present, as it checks that saving without a frame fails with a
  // message.
  EXPECT_FALSE(target_->SavePng(path, &err)) << "nothing presented yet";
  EXPECT_FALSE(err.empty());
  Painter p(list_, Affine2::Identity());
  // Rect takes a centre and a size, so this fills x 0 to 100 over the full height: x = 20 is red
  // and x = 180 is background.
  p.Rect({50, 100}, {100, 200}, kRed);
  target_->Present(list_, kBack);
  ASSERT_TRUE(target_->SavePng(path, &err)) << err;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Converts to a fixed byte order, so that the lookup below can read R, G, B, A whatever format
  // the PNG loaded as.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kSize);
  EXPECT_EQ(rgba->h, kSize);
  auto at = [&](int x, int y) {
    // Rows are stepped by pitch in bytes, since a surface row may be padded beyond w * 4.
    const uint8_t* px = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color{px[0], px[1], px[2], px[3]};
  };
  EXPECT_EQ(at(20, 100), kRed);
  EXPECT_EQ(at(180, 100), kBack);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::remove(path.c_str());
  EXPECT_FALSE(target_->SavePng("/nonexistent-dir/x.png", &err));
  EXPECT_NE(err.find("/nonexistent-dir/x.png"), std::string::npos) << err;
}

TEST_F(TargetTest, ClipsNestAndPop) {
  Painter p(list_, Affine2::Identity());
  // Clips are x, y, width, height, unlike the centre and size of Rect.
  list_.PushClip({0, 0, 100, 200});
  list_.PushClip({50, 0, 150, 100});  // intersects to x 50..99, y 0..99
  p.Rect({100, 100}, {200, 200}, kRed);
  list_.PopClip();
  p.Rect({100, 150}, {200, 20}, kBlue);  // back to the outer clip
  list_.PopClip();
  p.Rect({190, 190}, {20, 20}, kBlue);  // unclipped
  EXPECT_EQ(list_.ClipDepth(), 0);
  Present(kBack);
  // The red rect covers the whole frame, so clipping alone explains the background at (25, 50),
  // left of the inner clip, and at (75, 120), below it.
  EXPECT_EQ(At(75, 50), kRed);
  EXPECT_EQ(At(25, 50), kBack);
  EXPECT_EQ(At(75, 120), kBack);
  EXPECT_EQ(At(50, 150), kBlue);
  EXPECT_EQ(At(150, 150), kBack);
  EXPECT_EQ(At(195, 195), kBlue);
}

TEST_F(TargetTest, TextAndTrianglesKeepTheirOrder) {
  Painter p(list_, Affine2::Identity());
  TextStyle st;
  st.color = Color{255, 255, 255, 255};
  p.Text("HH", {50, 100}, 60, st);
  p.Rect({50, 100}, {100, 100}, kRed);  // over the first text
  p.Rect({150, 100}, {100, 100}, kBlue);
  p.Text("HH", {150, 100}, 60, st);  // over the second rect
  Present(kBack);
  int whiteLeft = 0, whiteRight = 0;
  // Scans a band around the text's centre line at y = 100 and splits the count at x = 100, where
  // the two rects meet.
  for (int y = 60; y < 140; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (At(x, y).g > 200) (x < 100 ? whiteLeft : whiteRight)++;
    }
  }
  EXPECT_EQ(whiteLeft, 0) << "the red rect drawn later hides the text";
  EXPECT_GT(whiteRight, 100) << "text drawn after the blue rect shows";
}

TEST(WindowTargetTest, PresentsAndScreenshotsInAWindow) {
  // The dummy video driver gives a real window and renderer without a display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string err;
  // Passing 0, 0 as the size is expected to give a 1280 by 720 window.
  auto target = MakeWindowTarget(0, 0, false, &err);
  if (!target) GTEST_SKIP() << "no window here: " << err;
  ASSERT_NE(WindowOf(*target), nullptr);
  SDL_Point size = target->Size();
  EXPECT_EQ(size.x, 1280);
  EXPECT_EQ(size.y, 720);
  DrawList list;
  Painter p(list, Affine2::Identity());
  p.Rect({100, 100}, {200, 200}, kRed);
  target->Present(list, kBack);
  std::vector<Color> px;
  ASSERT_TRUE(target->ReadPixels(&px, &err)) << err;
  ASSERT_EQ(px.size(), size_t(size.x) * size_t(size.y));
  // Pixels are stored row by row, so (100, 100) sits at 100 * 1280 + 100 = 128100.
  EXPECT_EQ(px[size_t(100) * size.x + 100], kRed);
  EXPECT_EQ(px[size_t(500) * size.x + 900], kBack);
  auto offscreen = MakeOffscreenTarget(10, 10);
  EXPECT_EQ(WindowOf(*offscreen), nullptr);
}

}  // namespace
}  // namespace eng
