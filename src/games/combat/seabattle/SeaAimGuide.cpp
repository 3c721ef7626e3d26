/*
 * Draws a drawn and loaded cannon's coming shot as dots, using the same BallAt formula as the
 * aiming code with the cannon's own muzzle, speed and gravity.
 */
#include "SeaAimGuide.h"

#include "SeaAim.h"
#include "SeaBattlePlayer.h"

namespace pg {
using namespace eng;

void SeaAimGuide::Draw(DrawContext& ctx) {
  const SeaBattlePlayer* c = cannon.get();
  if (!c || c->IsAIPlayer || !c->isFire || c->isShoot || !c->IsReady || dots <= 0) return;
  // The path is in world space; the painter is placed at this object.
  const Vec2 origin = transform().position().xy();
  const float ang = transform().angleZ() * kDeg2Rad;
  const Vec2 from = c->MuzzlePoint();
  const float a = c->MuzzleAngle();
  for (int i = 1; i <= dots; ++i) {
    // Starts at 1, so no dot sits on the muzzle; with the defaults the seventh lies at 0.45 s.
    float t = seconds * float(i) / float(dots);
    Vec2 at = (BallAt(from, a, c->ShotSpeed, c->ShotGravity, t) - origin).Rotated(-ang);
    // Falls from 1 at the first dot to 1/7 at the seventh, shrinking the radius from 0.07 to about
    // 0.046.
    float fade = 1 - float(i - 1) / float(dots);
    ctx.painter.Circle(at, 0.07f * (0.6f + 0.4f * fade), color.Faded(fade));
  }
}

void SeaAimGuide::Register(Module& m) {
  m.Type<SeaAimGuide>("SeaAimGuide")
      .Field("cannon", &SeaAimGuide::cannon)
      .Field("seconds", &SeaAimGuide::seconds)
      .Field("dots", &SeaAimGuide::dots)
      .Field("color", &SeaAimGuide::color)
      .Field("sortingOrder", &SeaAimGuide::sortingOrder);
}

}  // namespace pg
