#pragma once
// The ground of a tank map, built from its layout: one text row per row of cells, top row first.
// '#' wall, 'x' crate (a shot blows it away), 'w' water (stops tanks, shots fly over), '.' floor.
// The border is always wall and the four corners are always closed bunkers under the seats'
// controls. It builds the colliders, draws ground, water, walls, crates' shadows and bunkers in a
// theme, and finds routes for the bots and the autopilot.

#include "TankLayout.h"

#include "engine/engine.h"

#include <optional>
#include <string>
#include <vector>

namespace pg {

class TankArena : public eng::Renderer2D {
 public:
  std::vector<std::string> Layout;  // rows of cells, top first, all as long as the first
  int Theme = 0;                    // ground and wall colours (TankLayout.h)
  float Cell = 0.6f;                // cell side, units
  int CornerCells = 5;              // side of each corner bunker, cells (border included)
  eng::Prefab CratePrefab;          // template of one crate (tagged "Hazard")

  // The running scene's arena, or null.
  static TankArena* Current();

  void Awake() override;
  void OnDestroy() override;
  void Draw(eng::DrawContext& ctx) override;

  const TankLayout& layout() const { return layout_; }
  // Where to drive next on the way from `from` to `goal`: the farthest point of the route within
  // sight, or the goal itself when it is in sight; none when no route exists. Of two ways that
  // cost the same, the one more along `heading` (the tank's facing).
  std::optional<eng::Vec2> NextWaypoint(eng::Vec2 from, eng::Vec2 goal, eng::Vec2 heading = {0, 0}) const;
  // Route length in cells from `from` to `goal` (crates count extra); -1 when there is none.
  int RouteCells(eng::Vec2 from, eng::Vec2 goal) const;
  // True when a tank can drive straight from `a` to `b`: no wall, crate or water cell in between.
  bool ClearLine(eng::Vec2 a, eng::Vec2 b) const;

 private:
  void BuildColliders();
  // Routes run over the cell corners ("nodes"): a tank centred on one has the four cells round
  // it. Route costs from each node to `goal` (crates still standing cost extra); -1 unreachable.
  const std::vector<int>& DistancesTo(int goal) const;
  // Extra cost of passing a node (0, or more for a crate), -1 when a tank cannot stand there:
  // looked up in costs_, worked out anew whenever a crate has gone.
  int NodeCost(int i, int j) const;
  int WorkOutNodeCost(int i, int j) const;
  eng::Vec2 NodePosition(int node) const;
  int NodeOf(eng::Vec2 p) const;
  int StartNode(eng::Vec2 p, const std::vector<int>& d) const;
  std::vector<eng::Ref<eng::GameObject>> crates_;  // per cell, the crate on it
  TankLayout layout_;
  // The last few goals' distance fields: bots and the autopilot ask for few goals at a time.
  struct Field {
    int goal = -1;
    uint64_t crates = 0;  // which crates stood when it was made
    uint64_t used = 0;
    std::vector<int> dist;
  };
  mutable std::vector<Field> fields_;
  mutable std::vector<int> costs_;  // per node, for the crates of costsFor_
  mutable uint64_t costsFor_ = 0;
  mutable uint64_t uses_ = 0;
};

}  // namespace pg
