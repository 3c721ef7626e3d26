// World poses through parent chains: levels without a turn or scale take a shorter path, which must
// give what the general one gives wherever they sit in the chain.
#include "engine/core/core.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

struct Level {
  Vec3 position;
  float degrees;
  Vec3 scale;
};

// The general formula, level by level from the object up.
Vec3 Reference(const std::vector<Level>& chain, Vec3 p) {
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    p = Quat::AboutZ(it->degrees).Rotate(Vec3::Scale(p, it->scale)) + it->position;
  return p;
}

TEST(TransformTest, PlainTurnedAndScaledLevelsMixInAnyOrder) {
  const Level plain{{1.5f, -2, 0.5f}, 0, {1, 1, 1}};
  const Level turned{{-3, 0.25f, 0}, 37, {1, 1, 1}};
  const Level scaled{{0.5f, 4, 0}, 0, {2, 0.5f, 1}};
  const Level both{{2, 2, 0}, -120, {1.5f, 1.5f, 1}};
  // Root first, object last.
  const std::vector<std::vector<Level>> chains = {
      {plain},         {plain, plain},         {turned, plain},       {plain, turned},
      {scaled, plain}, {plain, scaled, plain}, {both, plain, turned}, {plain, both, plain, scaled},
  };
  for (size_t k = 0; k < chains.size(); ++k) {
    World world;
    GameObject* parent = nullptr;
    GameObject* o = nullptr;
    for (const Level& l : chains[k]) {
      o = world.Create("L", parent);
      o->transform.localPosition = l.position;
      o->transform.localRotation = Quat::AboutZ(l.degrees);
      o->transform.localScale = l.scale;
      parent = o;
    }
    float turn = 0;
    for (const Level& l : chains[k]) turn += l.degrees;
    Vec3 local{0.75f, -1.25f, 0.5f};
    Vec3 want = Reference(chains[k], {0, 0, 0}), got = o->transform.position();
    Vec3 wantPoint = Reference(chains[k], local), gotPoint = o->transform.TransformPoint(local);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR((&got.x)[i], (&want.x)[i], 1e-4f) << "chain " << k;
      EXPECT_NEAR((&gotPoint.x)[i], (&wantPoint.x)[i], 1e-4f) << "chain " << k;
    }
    EXPECT_NEAR(std::remainder(o->transform.angleZ() - turn, 360.0f), 0, 1e-3f) << "chain " << k;
    Vec3 back = o->transform.InverseTransformPoint(gotPoint);
    EXPECT_NEAR(back.x, local.x, 1e-4f) << "chain " << k;
    EXPECT_NEAR(back.y, local.y, 1e-4f) << "chain " << k;
  }
}

}  // namespace
}  // namespace eng
