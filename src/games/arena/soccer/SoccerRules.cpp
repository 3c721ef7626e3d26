#include "SoccerRules.h"

#include <cmath>

namespace pg::soccer {
using namespace eng;

float BotSpeed(float top) {
  float low = top * Random::Range(0.5f, 1.0f);
  return Random::Range(low, top);
}

float StickAngle(Vec2 stick) { return std::atan2(-stick.x, stick.y) * kRad2Deg; }

namespace {
struct Line {
  Vec2 dir;     // from the ball to the goal, unit
  float along;  // > 0: the player stands between the ball and the goal
  float side;   // which side of the line through the ball the player is on, and how far
};
Line LineOf(Vec2 player, Vec2 ball, Vec2 goal) {
  Vec2 dir = goal - ball;
  dir = dir.SqrLength() > 1e-8f ? dir.Normalized() : Vec2{0, 1};
  Vec2 rel = player - ball;
  return {dir, Vec2::Dot(rel, dir), dir.x * rel.y - dir.y * rel.x};
}
}  // namespace

Approach ChooseApproach(Vec2 player, Vec2 ball, Vec2 goal, float reach, float lineUp) {
  Line l = LineOf(player, ball, goal);
  if (l.along > -reach * 0.5f) return Approach::Round;
  return std::fabs(l.side) < reach * lineUp ? Approach::Through : Approach::Behind;
}

Vec2 ApproachTarget(Approach way, Vec2 player, Vec2 ball, Vec2 goal, float reach) {
  Line l = LineOf(player, ball, goal);
  switch (way) {
    case Approach::Round: {
      // Round it on the near side, wide enough not to knock it back.
      Vec2 perp = l.side >= 0 ? Vec2{-l.dir.y, l.dir.x} : Vec2{l.dir.y, -l.dir.x};
      return ball + perp * (reach * 1.5f) - l.dir * reach;
    }
    case Approach::Through:
      // Walking through it kicks it goalwards.
      return ball + l.dir * reach;
    case Approach::Behind:
      break;
  }
  return ball - l.dir * reach;
}

Vec2 ApproachPoint(Vec2 player, Vec2 ball, Vec2 goal, float reach, float lineUp) {
  return ApproachTarget(ChooseApproach(player, ball, goal, reach, lineUp), player, ball, goal, reach);
}

Vec2 Reflect(Vec2 v, Vec2 n) { return v - n * (2 * Vec2::Dot(v, n)); }

}  // namespace pg::soccer
