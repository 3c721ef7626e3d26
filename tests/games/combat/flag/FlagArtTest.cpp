// What the flag's pieces hand a window: still parts in layers of their own, apart from what moves.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using namespace eng;

// A piece drawn at `time` at 66.7 pixels a unit, y up, with its layers marked as a window has them.
DrawList PieceAt(const char* art, Vec2 size, float time) {
  DrawList list;
  Painter p(list, Affine2::Translate({640, 360}) * Affine2::Scale(66.7f, -66.7f));
  p.SetLayerId(1);
  ArtParams a;
  a.size = size;
  a.time = time;
  ArtRegistry::Get().Draw(art, p, a);
  list.MarkLayer(1);
  return list;
}

struct Span {
  float x0 = 1e9f, x1 = -1e9f;
};

Span LayerSpan(const DrawList& l, size_t layer) {
  Span s;
  size_t v0 = layer ? l.Layers()[layer - 1].vertexEnd : 0;
  for (size_t v = v0; v < l.Layers()[layer].vertexEnd; ++v) {
    s.x0 = std::min(s.x0, l.Vertices()[v].position.x);
    s.x1 = std::max(s.x1, l.Vertices()[v].position.x);
  }
  return s;
}

TEST(FlagArt, ThePoleHoldsStillWhileTheClothWavesAndThePulsingArrowsStayClearOfIt) {
  pgtest::GameRun run;
  DrawList a = PieceAt("Flag.Flag", {0.9f, 0.9f}, 1.0f), b = PieceAt("Flag.Flag", {0.9f, 0.9f}, 1.4f);
  ASSERT_EQ(a.Layers().size(), 2u);
  ASSERT_EQ(b.Layers().size(), 2u);
  const size_t still = a.Layers()[0].vertexEnd;
  ASSERT_EQ(still, b.Layers()[0].vertexEnd);
  EXPECT_EQ(std::memcmp(a.Vertices().data(), b.Vertices().data(), still * sizeof(SDL_Vertex)), 0);
  const size_t cloth = a.Vertices().size() - still;
  ASSERT_EQ(cloth, b.Vertices().size() - still);
  EXPECT_NE(std::memcmp(a.Vertices().data() + still, b.Vertices().data() + still, cloth * sizeof(SDL_Vertex)), 0);

  // The base's arrows, one layer a side, each clear of the pole standing at the base's centre.
  const Span pole = LayerSpan(a, 0);
  DrawList arrows = PieceAt("Flag.BaseArrows", {3.0f, 1.8f}, 1.0f);
  ASSERT_EQ(arrows.Layers().size(), 2u);
  EXPECT_LT(LayerSpan(arrows, 0).x1, pole.x0);
  EXPECT_GT(LayerSpan(arrows, 1).x0, pole.x1);
}

}  // namespace
