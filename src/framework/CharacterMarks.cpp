#include "CharacterMarks.h"

#include "MatchController.h"

namespace pg {
using namespace eng;

void CharacterMarks::Draw(DrawContext& ctx) {
  MatchController* m = MatchController::Current();
  if (!m || !SeatShapes::Enabled()) return;
  Painter& p = ctx.painter;
  // The painter arrives placed at this object; the spots are in world units.
  Affine2 toWorld = Affine2::TRS(transform().position().xy(), transform().angleZ() * kDeg2Rad,
                                 {transform().lossyScale().x, transform().lossyScale().y});
  p.Push(toWorld.Inverse());
  // A layer a seat: one box around all four would keep whatever lies between them from folding.
  for (int s = 0; s < kSeats; ++s)
    if (auto spot = m->MarkSpot(s)) {
      SeatShapes::Draw(p, s, *spot, Radius);
      p.EndLayer();
    }
  p.Pop();
}

void CharacterMarks::Register(Module& m) {
  m.Type<CharacterMarks>("CharacterMarks")
      .Field("Radius", &CharacterMarks::Radius)
      .Field("sortingLayer", &CharacterMarks::sortingLayer)
      .Field("sortingOrder", &CharacterMarks::sortingOrder)
      .Field("visible", &CharacterMarks::visible);
}

}  // namespace pg
