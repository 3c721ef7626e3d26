// Kept layers must never show a stale picture: frames drawn through the layer textures are compared
// pixel for pixel with the same frames drawn directly. The software renderer keeps only the bottom
// layer (it cannot blend premultiplied colours), so it also shows the fallback.
#include "render/SdlTarget.h"
#include "render/render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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
      {"bottom moves every frame",
       [](int f) {
         return Vec2{10 + float(f), 10};
       },
       [](int) {
         return Vec2{60, 40};
       },
       [](int) {
         return Vec2{100, 70};
       },
       0},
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

}  // namespace
}  // namespace eng
