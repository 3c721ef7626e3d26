/*
 * Reads a bot's zone from its markers into plain numbers, so markers moved afterwards don't shift
 * it.
 */
#include "PlayerBoundary.h"

#include <algorithm>

namespace pg {
using namespace eng;

PlayerBoundary PlayerBoundary::From(const GameObject* holder) {
  PlayerBoundary b;
  if (!holder) return b;
  const Transform& t = holder->transform;
  if (t.childCount() < 4) {
    Log::Warn(holder->Path(), "a zone needs four markers (top, bottom, left, right); the zone stays open");
    return b;
  }
  b.Up = t.GetChild(0)->position().y;
  b.Down = t.GetChild(1)->position().y;
  b.Left = t.GetChild(2)->position().x;
  b.Right = t.GetChild(3)->position().x;
  // Markers placed the wrong way round still make a zone.
  if (b.Down > b.Up) std::swap(b.Down, b.Up);
  if (b.Left > b.Right) std::swap(b.Left, b.Right);
  return b;
}

// std::clamp needs ordered edges, which the swaps in From ensure; infinite edges leave the point
// unchanged.
Vec2 PlayerBoundary::Clamp(Vec2 p) const { return {std::clamp(p.x, Left, Right), std::clamp(p.y, Down, Up)}; }

}  // namespace pg
