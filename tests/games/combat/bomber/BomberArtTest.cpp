// What a window can keep of a bomb: lit, it changes only at its steps, ten a second, each bomb on a
// beat of its own (so the redraws spread over the frames); falling, it changes every frame.
#include "GameFixture.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace {
using namespace eng;

// The frames of `frames` at 60 a second in which a bomb drawn at `at` (pixels, 66.7 a unit, y up)
// differs from the frame before; `set` writes frame f's clock into the params.
std::vector<int> ChangedFrames(Vec2 at, int frames, const std::function<void(ArtParams&, int)>& set) {
  std::vector<int> changed;
  std::vector<SDL_Vertex> last;
  for (int f = 0; f <= frames; ++f) {
    DrawList list;
    Painter p(list, Affine2::Translate(at) * Affine2::Scale(66.7f, -66.7f));
    ArtParams a;
    a.size = {1.4f, 1.4f};
    a.value = 3.5f;  // goes off at 3.5 s: the fuse runs short over the second looked at
    set(a, f);
    ArtRegistry::Get().Draw("Bomber.Bomb", p, a);
    std::vector<SDL_Vertex> now(list.Vertices().begin(), list.Vertices().end());
    if (f > 0 && (now.size() != last.size() || std::memcmp(now.data(), last.data(), now.size() * sizeof(SDL_Vertex))))
      changed.push_back(f);
    last = std::move(now);
  }
  return changed;
}

TEST(BomberArt, ALitBombStepsTenTimesASecondOnABeatOfItsOwnAndAFallingOneMovesEveryFrame) {
  pgtest::GameRun run;  // the pieces registered
  std::set<int> firstSteps;
  for (Vec2 at : {Vec2{313, 127}, Vec2{407, 593}, Vec2{967, 313}, Vec2{593, 220}, Vec2{780, 407}}) {
    const std::vector<int> changed = ChangedFrames(at, 60, [](ArtParams& a, int f) {
      a.clip = "HazardLoopAnimation";
      a.time = 2 + float(f) / 60;
    });
    EXPECT_NEAR(double(changed.size()), 10, 1) << at.x << ", " << at.y;
    if (!changed.empty()) firstSteps.insert(changed.front());
    const std::vector<int> falling = ChangedFrames(at, 20, [](ArtParams& a, int f) {
      a.clip = "HazardAnimation";
      a.time = 2 + float(f) / 60;
      a.clipTime = float(f) / 60;
    });
    EXPECT_EQ(falling.size(), 20u) << at.x << ", " << at.y;
  }
  EXPECT_GT(firstSteps.size(), 2u) << "bombs in different places step at different moments";
}

}  // namespace
