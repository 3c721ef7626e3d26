// Kept layers must never show a stale picture: frames drawn through the layer textures are compared
// pixel for pixel with the same frames drawn directly. The software renderer keeps only the bottom
// layer (it cannot blend premultiplied colours), so it also shows the fallback.
#include "render/SdlTarget.h"
#include "render/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace eng {
namespace {

constexpr int kW = 160, kH = 120;
const Color kBack{10, 20, 30, 255};

// A target on a plain surface, with or without kept layers.
class SurfaceTarget : public SdlTarget {
 public:
  SurfaceTarget(SDL_Surface* s, bool keep) : SdlTarget(SDL_CreateSoftwareRenderer(s)), surface_(s) {
    KeepStaticLayers(keep);
  }
  ~SurfaceTarget() override {
    text_.reset();
    layers_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_FreeSurface(surface_);
  }
  SDL_Point Size() const override { return {kW, kH}; }
  void Present(const DrawList& list, Color clear) override {
    Draw(list, clear);
    SDL_RenderPresent(renderer_);
  }
  bool SavePng(const std::string&, std::string*) override { return false; }
  bool ReadPixels(std::vector<Color>*, std::string*) override { return false; }
  size_t KeptTextures() const { return layers_->TextureCount(); }
  size_t Redraws() const { return layers_->RedrawCount(); }
  int64_t Redrawn() const { return layers_->RedrawnPixels(); }
  // The smallest rectangle holding every pixel that is not `back`.
  SDL_Rect Touched(Color back) const {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint8_t* px = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        if (px[0] != back.r || px[1] != back.g || px[2] != back.b) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
      }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  // The largest difference in any channel.
  int Difference(const SurfaceTarget& o) const {
    int most = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW * 4; ++x) {
        const uint8_t* a = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x;
        const uint8_t* b = static_cast<const uint8_t*>(o.surface_->pixels) + y * o.surface_->pitch + x;
        if (x % 4 != 3) most = std::max(most, std::abs(int(*a) - int(*b)));
      }
    return most;
  }
  bool SamePixels(const SurfaceTarget& o) const {
    for (int y = 0; y < kH; ++y)
      if (std::memcmp(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                      static_cast<const uint8_t*>(o.surface_->pixels) + y * o.surface_->pitch, kW * 4) != 0)
        return false;
    return true;
  }

 private:
  SDL_Surface* surface_;
};

SDL_Surface* NewSurface() { return SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32); }

// Many small shapes per layer, so each is worth keeping.
void Dots(Painter& p, Vec2 at, Color c) {
  for (int i = 0; i < 12; ++i) p.Circle({at.x + float(i % 4) * 9, at.y + float(i / 4) * 9}, 3.5f, c);
}

struct Case {
  const char* what;
  // Layer positions at frame f: the bottom layer, one on top, one above it.
  std::function<Vec2(int)> bottom, middle, top;
  size_t keptAtEnd;  // textures alive after the last frame
};

TEST(LayerCacheTest, KeptFramesMatchDirectDrawingAndOnlySteadyLayersAreKept) {
  const Case cases[] = {
      {"all still",
       [](int) {
         return Vec2{10, 10};
       },
       [](int) {
         return Vec2{60, 40};
       },
       [](int) {
         return Vec2{100, 70};
       },
       1},
      {"bottom steps every third frame, the rest moves every frame",
       [](int f) {
         return Vec2{10 + float(f / 3), 10};
       },
       [](int f) {
         return Vec2{60, 40 + float(f % 7)};
       },
       [](int f) {
         return Vec2{100 - float(f), 70};
       },
       1},
      {"bottom moves a little every frame: kept, drawn again where it was and is",
       [](int f) {
         return Vec2{10 + float(f), 10};
       },
       [](int) {
         return Vec2{60, 40};
       },
       [](int) {
         return Vec2{100, 70};
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurfaceTarget kept(NewSurface(), true), direct(NewSurface(), false);
    DrawList list;
    for (int f = 0; f < 20; ++f) {
      list.Clear();
      Painter p(list, Affine2::Identity());
      Dots(p, c.bottom(f), {200, 60, 60, 255});
      list.MarkLayer(1);
      Dots(p, c.middle(f), {60, 200, 60, 180});
      list.MarkLayer(2);
      Dots(p, c.top(f), {60, 60, 200, 255});
      list.MarkLayer(3);
      kept.Present(list, kBack);
      direct.Present(list, kBack);
      ASSERT_TRUE(kept.SamePixels(direct)) << "frame " << f;
    }
    EXPECT_EQ(kept.KeptTextures(), c.keptAtEnd);
  }
}

TEST(LayerCacheTest, AClippedLayerIsDrawnInPlace) {
  SurfaceTarget kept(NewSurface(), true), direct(NewSurface(), false);
  DrawList list;
  for (int f = 0; f < 6; ++f) {
    list.Clear();
    Painter p(list, Affine2::Identity());
    list.PushClip({0, 0, 80, 120});
    Dots(p, {10, 10}, {200, 60, 60, 255});
    list.MarkLayer(1);
    list.PopClip();
    kept.Present(list, kBack);
    direct.Present(list, kBack);
    ASSERT_TRUE(kept.SamePixels(direct)) << "frame " << f;
  }
  EXPECT_EQ(kept.KeptTextures(), 0u);
}

TextItem Caption(std::string text, Vec2 at) {
  TextItem t;
  t.utf8 = std::move(text);
  t.style.sizePx = 20;
  t.style.color = {250, 250, 120, 255};
  t.style.outline = {0, 0, 0, 255};
  t.style.outlinePx = 2;
  t.transform = Affine2::Translate(at);
  return t;
}

TEST(LayerCacheTest, TextInsideAKeptLayerIsInItsTextureAndRedrawnWhenItChanges) {
  SurfaceTarget kept(NewSurface(), true), direct(NewSurface(), false);
  DrawList list;
  for (int f = 0; f < 16; ++f) {
    list.Clear();
    Painter p(list, Affine2::Identity());
    Dots(p, {10, 10}, {200, 60, 60, 255});
    list.Text(Caption(f < 8 ? "12" : "13", {80, 60}));
    Dots(p, {70, 50}, {60, 200, 60, 255});
    list.MarkLayer(1);
    Dots(p, {100 - float(f), 80}, {60, 60, 200, 255});  // moves every frame
    list.MarkLayer(2);
    kept.Present(list, kBack);
    direct.Present(list, kBack);
    ASSERT_TRUE(kept.SamePixels(direct)) << "frame " << f;
  }
  EXPECT_EQ(kept.KeptTextures(), 1u);
}

// A label is often a renderer of its own on top of a plate: its text must end a layer of its own,
// or the next plate's layer takes it in and its texture spans the screen between them.
TEST(LayerCacheTest, ARendererWithOnlyTextEndsALayerOfItsOwn) {
  DrawList list;
  Painter p(list, Affine2::Identity());
  Dots(p, {10, 10}, {200, 60, 60, 255});
  list.MarkLayer(1);
  list.Text(Caption("0/3", {150, 110}));
  list.MarkLayer(2);
  Dots(p, {10, 80}, {60, 200, 60, 255});
  list.MarkLayer(3);
  auto layers = list.Layers();
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[1].id, 2u);
  EXPECT_EQ(layers[1].indexEnd, layers[0].indexEnd);  // no triangles
  EXPECT_EQ(layers[1].commandEnd, layers[0].commandEnd + 1);
  EXPECT_EQ(list.Commands()[layers[1].commandEnd - 1].kind, DrawCommand::Kind::Text);
}

// A kept layer's texture covers its bounding box, text included: Bounds must hold every pixel
// Draw touches.
TEST(LayerCacheTest, TextBoundsHoldEveryPixelTheTextTouches) {
  struct Item {
    const char* what;
    TextItem item;
  };
  TextItem plain = Caption("Wg", {40.3f, 30.7f});
  plain.style.outlinePx = 0;
  TextItem left = Caption("Left", {5, 60});
  left.style.align = -1;
  TextItem right = Caption("Right", {150, 90});
  right.style.align = 1;
  TextItem turned = Caption("Turned", {80, 60});
  turned.transform = Affine2::Translate(80, 60) * Affine2::Rotate(0.5f);
  TextItem fitted = Caption("Squeezed into a narrow box", {80, 20});
  fitted.maxWidthPx = 60;
  const Item items[] = {{"plain at a fraction of a pixel", plain},
                        {"outlined, left-aligned", left},
                        {"outlined, right-aligned", right},
                        {"turned", turned},
                        {"shrunk to fit", fitted}};
  for (const Item& it : items) {
    SCOPED_TRACE(it.what);
    SurfaceTarget target(NewSurface(), false);
    DrawList list;
    list.Text(it.item);
    target.Present(list, kBack);
    SDL_Rect drawn = target.Touched(kBack), bounds = target.Text().Bounds(it.item);
    ASSERT_GT(drawn.w, 0);
    SDL_Rect both{};
    SDL_UnionRect(&drawn, &bounds, &both);
    EXPECT_TRUE(SDL_RectEquals(&both, &bounds))
        << "drawn " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h << ", bounds " << bounds.x << ","
        << bounds.y << " " << bounds.w << "x" << bounds.h;
  }
}

// Steady layers right above the bottom one are folded into its texture: the frame then draws only
// what moves, and a folded layer that changes shows at once (here drawn into the fold itself: the
// software renderer keeps no layer textures but the bottom one). One that left the fold waits
// longer before it folds again.
TEST(LayerCacheTest, SteadyLayersFoldIntoTheBottomAndAChangeInTheFoldShows) {
  SurfaceTarget kept(NewSurface(), true), direct(NewSurface(), false);
  DrawList list;
  size_t redrawsWhileStill = 0;
  for (int f = 0; f < 100; ++f) {
    list.Clear();
    Painter p(list, Affine2::Identity());
    Dots(p, {10, 10}, {200, 60, 60, 255});
    list.MarkLayer(1);
    Dots(p, {60, f < 40 ? 40.0f : 44.0f}, {60, 200, 60, 180});  // moves once
    list.MarkLayer(2);
    Dots(p, {100 - float(f % 9), 70}, {60, 60, 200, 255});  // moves every frame
    list.MarkLayer(3);
    const size_t top = list.TriangleCount() - list.Layers()[1].indexEnd / 3;
    const size_t middle = (list.Layers()[1].indexEnd - list.Layers()[0].indexEnd) / 3;
    kept.TakeRasterisedTriangles();
    kept.Present(list, kBack);
    direct.Present(list, kBack);
    ASSERT_TRUE(kept.SamePixels(direct)) << "frame " << f;
    const size_t drawn = kept.TakeRasterisedTriangles();
    if (f == 30 || f == 95) {
      EXPECT_EQ(drawn, top) << "frame " << f << ": only the moving layer is drawn";
    }
    if (f == 75) {
      EXPECT_EQ(drawn, top + middle) << "still for 35 frames after it left the fold";
    }
    if (f == 30) redrawsWhileStill = kept.Redraws();
    if (f == 39) {
      EXPECT_EQ(kept.Redraws(), redrawsWhileStill) << "the fold is made once while it holds still";
    }
  }
}

// A steady layer above one that moves folds into the bottom layer only where they do not overlap:
// drawn before the moving one, it must look the same.
TEST(LayerCacheTest, ASteadyLayerFoldsPastAMovingOneOnlyWhereTheyDoNotOverlap) {
  struct Case {
    const char* what;
    Vec2 steadyAt;
    bool folds;
  };
  const Case cases[] = {{"apart", {110, 80}, true}, {"overlapping", {20, 45}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurfaceTarget kept(NewSurface(), true), direct(NewSurface(), false);
    DrawList list;
    for (int f = 0; f < 40; ++f) {
      list.Clear();
      Painter p(list, Affine2::Identity());
      Dots(p, {10, 10}, {200, 60, 60, 255});
      list.MarkLayer(1);
      Dots(p, {10 + float(f % 5), 40}, {60, 60, 200, 200});  // moves every frame
      list.MarkLayer(2);
      Dots(p, c.steadyAt, {60, 200, 60, 180});
      list.MarkLayer(3);
      const size_t moving = (list.Layers()[1].indexEnd - list.Layers()[0].indexEnd) / 3;
      const size_t steady = list.TriangleCount() - list.Layers()[1].indexEnd / 3;
      kept.TakeRasterisedTriangles();
      kept.Present(list, kBack);
      direct.Present(list, kBack);
      ASSERT_TRUE(kept.SamePixels(direct)) << "frame " << f;
      if (f == 35) {
        EXPECT_EQ(kept.TakeRasterisedTriangles(), c.folds ? moving : moving + steady);
      }
    }
  }
}

// On a renderer that blends premultiplied colours (GL on an offscreen display, where there is one)
// layers above the bottom have textures of their own.
class GlTarget : public SdlTarget {
 public:
  GlTarget(SDL_Window* window, SDL_Renderer* renderer, bool keep) : SdlTarget(renderer), window_(window) {
    KeepStaticLayers(keep);
  }
  ~GlTarget() override {
    text_.reset();
    layers_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
  }
  static std::unique_ptr<GlTarget> Open(bool keep) {
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps allocations past its unload, which the leak check would report as ours.
    return nullptr;
#endif
    // Other tests in this program may have opened the dummy display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Window* w = SDL_CreateWindow("test", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!w) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
      SDL_DestroyWindow(w);
      return nullptr;
    }
    auto t = std::make_unique<GlTarget>(w, r, keep);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) || !SDL_RenderTargetSupported(r))
      return nullptr;
    return t;
  }
  SDL_Point Size() const override { return {kW, kH}; }
  void Present(const DrawList& list, Color clear) override {
    Draw(list, clear);
    ReadRenderer(&pixels_, nullptr);
  }
  bool SavePng(const std::string&, std::string*) override { return false; }
  bool ReadPixels(std::vector<Color>*, std::string*) override { return false; }
  size_t Redraws() const { return layers_->RedrawCount(); }
  int64_t Redrawn() const { return layers_->RedrawnPixels(); }
  // The largest difference in any channel: kept layers are blended back premultiplied, which may
  // round a step differently.
  int Difference(const GlTarget& o) const {
    int most = pixels_.size() == o.pixels_.size() ? 0 : 255;
    for (size_t i = 0; i < pixels_.size() && i < o.pixels_.size(); ++i) {
      const Color &a = pixels_[i], &b = o.pixels_[i];
      most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return most;
  }

 private:
  SDL_Window* window_;
  std::vector<Color> pixels_;
};

TEST(LayerCacheTest, OnGlAShiftByWholePixelsReusesTheTextureAndAnyOtherChangeRedrawsIt) {
  struct Move {
    const char* what;
    std::function<Vec2(int)> at;  // the middle layer at frame f
    Color (*color)(int);
    bool reused;
    bool noRedraws = false;  // after the start, no texture is drawn again
  };
  const Move moves[] = {
      {"whole pixels",
       [](int f) {
         return Vec2{40 + float(f), 30 + float(f % 3)};
       },
       [](int) {
         return Color{60, 200, 60, 180};
       },
       true},
      {"whole pixels, partly past the frame's edge",
       [](int f) {
         return Vec2{-12 + float(f), 30};
       },
       [](int) {
         return Color{60, 200, 60, 180};
       },
       true},
      {"half pixels, still one frame in six (a body stepped at 50 Hz)",
       [](int f) {
         const int steps = f - f / 6;
         return Vec2{40 + 0.5f * float(steps), 30};
       },
       [](int) {
         return Color{60, 200, 60, 180};
       },
       false, true},
      {"half pixels",
       [](int f) {
         return Vec2{40 + 0.5f * float(f), 30};
       },
       [](int) {
         return Color{60, 200, 60, 180};
       },
       false},
      {"whole pixels with a colour change",
       [](int f) {
         return Vec2{40 + float(f), 30};
       },
       [](int f) {
         return Color{60, uint8_t(150 + f), 60, 180};
       },
       false},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    auto kept = GlTarget::Open(true), direct = GlTarget::Open(false);
    if (!kept || !direct) GTEST_SKIP() << "no GL renderer on an offscreen display (none in a sanitizer build)";
    DrawList list;
    size_t redrawsAfterStart = 0;
    for (int f = 0; f < 24; ++f) {
      list.Clear();
      Painter p(list, Affine2::Identity());
      Dots(p, {10, 10}, {200, 60, 60, 255});
      list.MarkLayer(1);
      Dots(p, m.at(f), m.color(f));
      list.MarkLayer(2);
      Dots(p, {100, 70 - float(f % 5) * 0.3f}, {60, 60, 200, 255});  // never kept
      list.MarkLayer(3);
      const size_t middle = (list.Layers()[1].indexEnd - list.Layers()[0].indexEnd) / 3;
      const size_t top = list.TriangleCount() - list.Layers()[1].indexEnd / 3;
      kept->TakeRasterisedTriangles();
      kept->Present(list, kBack);
      direct->Present(list, kBack);
      ASSERT_LE(kept->Difference(*direct), 2) << "frame " << f;
      if (f == 4) redrawsAfterStart = kept->Redraws();
      if (f > 4) {
        EXPECT_EQ(kept->TakeRasterisedTriangles(), m.reused ? top : top + middle) << "frame " << f;
      }
    }
    if (m.reused || m.noRedraws) {
      EXPECT_EQ(kept->Redraws(), redrawsAfterStart);
    }
  }
}

TEST(LayerCacheTest, OnGlFoldedLayersComeFromTheirTexturesAndAChangeInTheFoldShows) {
  auto kept = GlTarget::Open(true), direct = GlTarget::Open(false);
  if (!kept || !direct) GTEST_SKIP() << "no GL renderer on an offscreen display (none in a sanitizer build)";
  DrawList list;
  for (int f = 0; f < 80; ++f) {
    list.Clear();
    Painter p(list, Affine2::Identity());
    Dots(p, {10, 10}, {200, 60, 60, 255});
    list.MarkLayer(1);
    Dots(p, {60, 40}, {60, 200, 60, f < 40 ? uint8_t(180) : uint8_t(120)});  // changes once
    list.MarkLayer(2);
    Dots(p, {80, 60}, {200, 200, 60, 200});
    list.MarkLayer(3);
    Dots(p, {100 - float(f % 9) * 0.5f, 70}, {60, 60, 200, 255});  // moves every frame
    list.MarkLayer(4);
    const size_t top = list.TriangleCount() - list.Layers()[2].indexEnd / 3;
    kept->TakeRasterisedTriangles();
    kept->Present(list, kBack);
    direct->Present(list, kBack);
    ASSERT_LE(kept->Difference(*direct), 2) << "frame " << f;
    const size_t drawn = kept->TakeRasterisedTriangles();
    if (f == 30 || f == 75) {
      EXPECT_EQ(drawn, top) << "frame " << f;
    }
  }
}

// The bottom layer changing in one place (a spark jumping to and fro, stepped like an animation)
// has the fold drawn again there alone: where the spark was and is, with the folded layers over
// it, and also where a folded layer changed along with it.
template <class Target>
void BottomChangingInOnePlace(Target& kept, Target& direct, int tolerance) {
  DrawList list;
  const int64_t frame = int64_t(kW) * kH;
  for (int f = 0; f < 60; ++f) {
    list.Clear();
    Painter p(list, Affine2::Identity());
    // A shaded ground under it all, cut at the edge of every part drawn again.
    p.GradientRect({kW * 0.5f, kH * 0.5f}, {kW, kH}, {40, 60, 160, 255}, {160, 40, 60, 255});
    Dots(p, {10, 80}, {200, 60, 60, 255});
    const int step = f / 4;
    p.Circle({step % 2 ? 104.0f : 40.0f, 48}, 6, {250, 220, 80, 255});  // the spark
    list.MarkLayer(1);
    Dots(p, {34, 40}, {60, 200, 60, 180});  // still, over the spark's left place
    list.MarkLayer(2);
    Dots(p, {70, 6}, {60, uint8_t(step % 2 ? 120 : 200), 200, 255});  // changes with the bottom
    list.MarkLayer(3);
    Dots(p, {131, 36}, {230, 230, 230, 255});  // still, beside the spark's right place
    list.MarkLayer(5);
    Dots(p, {130 - float(f % 9), 90}, {60, 60, 200, 255});  // moves every frame
    list.MarkLayer(4);
    const int64_t before = kept.Redrawn();
    kept.Present(list, kBack);
    direct.Present(list, kBack);
    ASSERT_LE(kept.Difference(direct), tolerance) << "frame " << f;
    if (f > 40 && f % 4 == 0) {
      const int64_t redrawn = kept.Redrawn() - before;
      EXPECT_GT(redrawn, 0) << "frame " << f;
      EXPECT_LE(redrawn * 2, frame) << "frame " << f << ": only the changed tiles are drawn again";
    }
  }
}

TEST(LayerCacheTest, ABottomLayerChangingInOnePlaceHasTheFoldDrawnAgainThereAlone) {
  {
    SCOPED_TRACE("software surface");
    SurfaceTarget kept(NewSurface(), true), direct(NewSurface(), false);
    BottomChangingInOnePlace(kept, direct, 0);
  }
  SCOPED_TRACE("GL");
  auto kept = GlTarget::Open(true), direct = GlTarget::Open(false);
  if (!kept || !direct) GTEST_SKIP() << "no GL renderer on an offscreen display (none in a sanitizer build)";
  BottomChangingInOnePlace(*kept, *direct, 2);
}

}  // namespace
}  // namespace eng
