#pragma once
// The tank battle: last tank standing, no clock. Once the tanks are released a plane crosses the
// map now and then, from one of two start points, dropping bonus boxes over the drop zones.

#include "TankMatch.h"

namespace pg {

class TankGameController : public TankMatch {
 public:
  // Scene fields.
  eng::Prefab PlanePrefab;
  std::array<eng::Ref<eng::GameObject>, 2> PlaneStartPos;  // where a plane may start, facing its way
  eng::ClipRef Sound1, Sound2, Sound3;

  // State.
  float BonusTimer = 0;   // seconds since the last plane (or the release)
  float RandomTimer = 0;  // seconds BonusTimer must reach before the next plane

  void Start() override;
  void Update() override;

  static void Register(eng::Module& m);
};

}  // namespace pg
