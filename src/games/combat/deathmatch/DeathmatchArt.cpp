// The deathmatch pieces: each seat's kill badge, the clock
// plate, the menu card (four tanks in a night arena) and the map thumbnails.
#include "DeathmatchArt.h"

#include "games/combat/tank/TankArt.h"

#include <cmath>
#include <string>

namespace pg::deathmatchart {
using namespace eng;
using namespace eng::art;

namespace {
constexpr float kPi = 3.14159265f;
const Color kInk = Palette::Outline();

void KillBadge(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  // A corner radius of half the height rounds the ends fully. Border and star also scale with the
  // height, so a wider badge keeps their proportions.
  p.OutlinedRoundedRect({0, 0}, s, s.y * 0.5f, Color::Rgb(0x2A2140, 210), s.y * 0.07f, seat);
  p.OutlinedStar({-s.x * 0.26f, 0}, s.y * 0.34f, s.y * 0.15f, 5, Palette::Gold(), s.y * 0.06f);
}

void ClockPlate(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  p.OutlinedRoundedRect({0, 0}, s, s.y * 0.5f, Color::Rgb(0x2A2140, 220), s.y * 0.07f, Palette::Gold());
}

void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0x4A4468), Color::Rgb(0x2C2842));
  for (int i = 0; i < 6; ++i) {
    // Centres each line in its sixth of the width: on a card 600 wide they stand at -250, -150 and
    // so on to 250.
    float x = -w.x * 0.5f + w.x * (float(i) + 0.5f) / 6;
    p.Line({x, -w.y * 0.5f + 8}, {x, w.y * 0.5f - 8}, 2, Color::Rgb(0x38E0F0, 40));
  }
  p.Ring({0, 0}, w.y * 0.24f, w.y * 0.27f, Color::Rgb(0x38E0F0, 150));
  const Vec2 spots[4] = {{-0.32f, -0.28f}, {0.32f, 0.28f}, {-0.32f, 0.28f}, {0.32f, -0.28f}};
  for (int i = 0; i < 4; ++i) {
    Vec2 c{spots[i].x * w.x, spots[i].y * w.y};
    // The angle from the tank to the card's centre, plus a sway of up to 0.4 radians. Adding i
    // shifts the phase so the four don't turn in step.
    float ang = std::atan2(-c.y, -c.x) + std::sin(t * 1.3f + float(i)) * 0.4f;
    p.Push(Affine2::Translate(c) * Affine2::Rotate(ang) * Affine2::Scale(w.y * 0.26f));
    tankart::DrawTank(p, SeatColors::Of(i), 1, t);
    p.Pop();
  }
  // A knock-out flash in the middle, and a kill star rising from it.
  float u = std::fmod(t * 0.8f, 1.0f);
  // The outer radius swings between 12 and 32, staying above the inner 10 so the points never fold
  // inwards.
  p.OutlinedStar({0, 0}, 22 + 10 * std::sin(t * 5), 10, 9, Palette::Orange(), 2.5f, kInk, t);
  p.Star({0, 0}, 11, 6, 9, Palette::Gold());
  // u runs from 0 to 1 every 1.25 s: the star climbs three tenths of the height while fading out,
  // so its jump back to the start is hidden.
  p.SetOpacity(1 - u);
  p.OutlinedStar({0, u * w.y * 0.3f + 10}, 12, 5, 5, Palette::Gold(), 2, kInk, 0);
  p.SetOpacity(1);
}
}  // namespace

void Register(Module& m) {
  m.Art("KillBadge", eng::SeatShapes::OnCorner(KillBadge));
  m.Art("ClockPlate", ClockPlate);
  m.Art("Card", Card);
  // The value picks the map by number, rounded and at least 1: 0 gives "TankDeathmatch1", 2.6
  // gives "TankDeathmatch3".
  m.Art("Map", [](Painter& p, const ArtParams& a) {
    tankart::DrawMapPreview(p, a.size, a.time,
                            "TankDeathmatch" + std::to_string(std::max(1, int(std::lround(a.value)))));
  });
}

}  // namespace pg::deathmatchart
