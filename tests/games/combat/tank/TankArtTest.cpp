// What the tank pieces that glow hand a window: the glow in a layer of its own, the rest still.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
using namespace eng;

// Each layer's vertices of a piece drawn at `time`, 66.7 pixels a unit, as a window gets them.
std::vector<std::vector<SDL_Vertex>> LayersAt(const char* art, float size, float clipTime, float time) {
  DrawList list;
  Painter p(list, Affine2::Translate({640, 360}) * Affine2::Scale(66.7f, -66.7f));
  p.SetLayerId(1);
  ArtParams a;
  a.size = {size, size};
  a.clipTime = clipTime;
  a.time = time;
  ArtRegistry::Get().Draw(art, p, a);
  list.MarkLayer(1);
  std::vector<std::vector<SDL_Vertex>> out;
  size_t v0 = 0;
  for (const auto& l : list.Layers()) {
    out.emplace_back(list.Vertices().begin() + ptrdiff_t(v0), list.Vertices().begin() + ptrdiff_t(l.vertexEnd));
    v0 = l.vertexEnd;
  }
  return out;
}

bool Same(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0;
}

TEST(TankArt, AGlowingPiecesGlowIsTheOnlyLayerThatChangesAsItPulses) {
  pgtest::GameRun run;
  struct Case {
    const char* art;
    float size, clipTime;
    size_t layers, glowing;  // how many layers, and which one pulses
  } cases[] = {
      {"Tank.Gun", 1.05f, 0, 2, 1},   // the turret on its wall, and its eye
      {"Tank.Box", 0.6f, 2.0f, 3, 1},  // a landed box: shadow, glowing ring, box
  };
  for (const Case& c : cases) {
    auto a = LayersAt(c.art, c.size, c.clipTime, 1.0f), b = LayersAt(c.art, c.size, c.clipTime, 1.3f);
    ASSERT_EQ(a.size(), c.layers) << c.art;
    ASSERT_EQ(b.size(), c.layers) << c.art;
    for (size_t i = 0; i < c.layers; ++i) EXPECT_EQ(Same(a[i], b[i]), i != c.glowing) << c.art << " layer " << i;
  }
}

}  // namespace
