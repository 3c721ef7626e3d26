// Seat shapes on the seat pieces: drawn for the four seat colours while the switch is on, never
// for other colours, and nothing at all while it is off.

#include "render/render.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

size_t Triangles(void (*piece)(Painter&, const ArtParams&), Color tint) {
  DrawList list;
  Painter p(list, Affine2::Scale(1));
  ArtParams a;
  a.tint = tint;
  a.size = {200, 200};
  piece(p, a);
  return list.TriangleCount();
}

TEST(SeatShapesTest, SeatPiecesCarryTheShapeOnlyForSeatColoursWhileOn) {
  struct Piece {
    const char* name;
    void (*fn)(Painter&, const ArtParams&);
  };
  for (Piece piece : {Piece{"button", &art::SeatButton}, Piece{"joystick", &art::Joystick}}) {
    for (int seat = 0; seat < 4; ++seat) {
      SeatShapes::SetEnabled(false);
      size_t plain = Triangles(piece.fn, SeatColors::Of(seat));
      SeatShapes::SetEnabled(true);
      EXPECT_GT(Triangles(piece.fn, SeatColors::Of(seat)), plain) << piece.name << " seat " << seat;
    }
    // A colour of no seat (a team's purple) gets no shape.
    SeatShapes::SetEnabled(false);
    size_t plain = Triangles(piece.fn, Palette::Purple());
    SeatShapes::SetEnabled(true);
    EXPECT_EQ(Triangles(piece.fn, Palette::Purple()), plain) << piece.name;
  }
  // A faded seat colour is still that seat.
  EXPECT_EQ(SeatShapes::SeatOfColor(SeatColors::Green().WithAlpha(90)), 2);
}

}  // namespace
}  // namespace eng
