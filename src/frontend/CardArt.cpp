// The game cards of the menu: a chunky card in the game's colour with a little scene of the game
// in its window; the caption sits on the plate below (a Text of the scene, so it can be translated).
#include "ArtKit.h"
#include "FrontendArt.h"

#include <cmath>
#include <vector>

namespace pg::art {
namespace {
using eng::Affine2;
using eng::ArtParams;

using Scene = void (*)(Painter& p, Vec2 w, float t);

// The scenes below call this first, because it paints over the whole window.
void Bg(Painter& p, Vec2 w, Color top, Color bottom) { WindowBg(p, w, top, bottom); }

// ---- little scenes ----

void Trophy(Painter& p, Vec2 c, float s, float t) {
  float line = std::max(2.5f, s * 0.035f);
  const Color gold = Palette::Gold();
  for (float side : {-1.0f, 1.0f}) {
    // The ink ring is wider than the gold one by 0.6 of a line on both its inner and outer side,
    // which forms the outline. Both handles come before the cup, which then hides their inner
    // halves.
    p.Ring(c + Vec2{side * s * 0.34f, s * 0.16f}, s * 0.12f, s * 0.12f + line * 2.6f, kInk);
    p.Ring(c + Vec2{side * s * 0.34f, s * 0.16f}, s * 0.12f + line * 0.6f, s * 0.12f + line * 2.0f, gold);
  }
  // The outline runs clockwise from the top left of the rim. The stem and foot drawn next reach
  // down to -0.42 s, so the trophy extends further below c than the 0.36 s it rises above it.
  const Vec2 cup[6] = {c + Vec2{-s * 0.36f, s * 0.36f}, c + Vec2{s * 0.36f, s * 0.36f},
                       c + Vec2{s * 0.3f, s * 0.02f},   c + Vec2{s * 0.1f, -s * 0.16f},
                       c + Vec2{-s * 0.1f, -s * 0.16f}, c + Vec2{-s * 0.3f, s * 0.02f}};
  p.OutlinedPolygon(cup, gold, line);
  p.OutlinedRoundedRect(c + Vec2{0, -s * 0.24f}, {s * 0.12f, s * 0.16f}, 2, Palette::GoldDark(), line);
  p.OutlinedRoundedRect(c + Vec2{0, -s * 0.36f}, {s * 0.46f, s * 0.12f}, 4, Palette::GoldDark(), line);
  p.Polygon(std::vector<Vec2>{c + Vec2{-s * 0.26f, s * 0.3f}, c + Vec2{-s * 0.16f, s * 0.3f},
                              c + Vec2{-s * 0.1f, s * 0.02f}, c + Vec2{-s * 0.18f, s * 0.04f}},
            Palette::White().WithAlpha(150));
  // Both star radii share this factor, 0.85 to 1.15, so the star swells without changing its
  // shape.
  float tw = 1 + 0.15f * std::sin(t * 4);
  p.OutlinedStar(c + Vec2{0, s * 0.16f}, s * 0.12f * tw, s * 0.06f * tw, 5, Palette::White(), 2);
}

void TournamentScene(Painter& p, Vec2 w, float t) {
  Bg(p, w, Color::Rgb(0x8A4DE8), Color::Rgb(0x4B2AA8));
  for (int i = 0; i < 10; ++i) {
    // Ten rays start 36 degrees apart and each is 18 degrees wide, so lit and unlit wedges are
    // equal. The whole fan turns at 0.4 radians per second.
    float a0 = t * 0.4f + 2 * kPi * float(i) / 10;
    p.Pie({0, 0}, w.x * 0.6f, a0, a0 + kPi / 10, Palette::Gold().WithAlpha(80), Palette::Gold().WithAlpha(0));
  }
  for (int i = 0; i < 16; ++i) {
    float y = std::fmod(Range(i, 1, 0, w.y) - t * Range(i, 2, 10, 26) + w.y * 4, w.y) - w.y * 0.5f;
    // Adding i to the angle gives the flecks different starting turns, though they all spin at the
    // same rate.
    p.Push(Affine2::Translate(Range(i, 3, -0.46f, 0.46f) * w.x, y) * Affine2::Rotate(t * 2 + float(i)));
    p.Rect({0, 0}, {7, 4}, SeatColors::Of(i % 4));
    p.Pop();
  }
  Trophy(p, {0, -w.y * 0.02f}, w.y * 0.9f, t);
}

void Die(Painter& p, Vec2 c, float s, float angle, int face) {
  p.Push(Affine2::Translate(c) * Affine2::Rotate(angle));
  p.RoundedRectShadow({0, 0}, {s, s}, s * 0.2f, p.ScreenDir({0.3f, -1}) * (s * 0.1f), s * 0.2f);
  p.OutlinedRoundedRect({0, 0}, {s, s}, s * 0.2f, Palette::White(), 3);
  // Spot 0 is the centre, 1 and 2 are one diagonal, 3 and 4 the other, and 5 and 6 the middle of
  // the left and right sides. These are unit positions, scaled by 0.26 s when drawn.
  const Vec2 all[7] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, 0}, {1, 0}};
  // Which of the seven pip spots each face uses.
  const int pick[7][6] = {{}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
  // n picks the row and also limits the loop, so the zeros that pad the short rows are never drawn
  // as extra pips. Face 3 draws spots 0, 1 and 2; a face of 0 is raised to 1, which keeps the
  // empty row unused.
  int n = std::clamp(face, 1, 6);
  for (int k = 0; k < n; ++k) p.Circle(all[pick[n][k]] * (s * 0.26f), s * 0.09f, kInk);
  p.Pop();
}

void TourRandomScene(Painter& p, Vec2 w, float t) {
  Bg(p, w, Color::Rgb(0x3CC6B8), Color::Rgb(0x1E8C9E));
  for (int i = 0; i < 3; ++i) {
    // The centres lie at -0.3, 0 and 0.3 of the width. In a window 270 wide that is -81, 0 and 81,
    // with cards 64.8 wide and gaps of 16.2.
    Vec2 c{(float(i) - 1) * w.x * 0.3f, w.y * 0.22f};
    p.OutlinedRoundedRect(c, {w.x * 0.24f, w.y * 0.3f}, 8, Palette::Cream(), 2.5f);
    p.Text("?", c, w.y * 0.22f, Caption(Palette::Purple(), kInk, 0));
  }
  Die(p, {-w.x * 0.14f, -w.y * 0.18f}, w.y * 0.34f, 0.3f + std::sin(t * 2) * 0.2f, 5);
  // The added 1 in the phase keeps this die from rocking in step with the first.
  Die(p, {w.x * 0.16f, -w.y * 0.16f}, w.y * 0.34f, -0.4f + std::sin(t * 2 + 1) * 0.2f, 3);
}

void TourTanksScene(Painter& p, Vec2 w, float t) {
  Bg(p, w, Color::Rgb(0xE9CF93), Color::Rgb(0xC99A55));
  // Tank takes the aim independently of the hull angle, so 0.25 is repeated here to make the
  // turret sweep 0.3 radians to either side of straight ahead.
  Tank(p, {-w.x * 0.15f, -w.y * 0.02f}, w.y * 0.5f, 0.25f, 0.25f + std::sin(t * 2) * 0.3f, SeatColors::Green());
  Die(p, {w.x * 0.24f, w.y * 0.12f}, w.y * 0.3f, 0.4f + std::sin(t * 2) * 0.2f, 6);
  Die(p, {w.x * 0.28f, -w.y * 0.24f}, w.y * 0.24f, -0.3f, 2);
}

void TourBigScene(Painter& p, Vec2 w, float t) {
  Bg(p, w, Color::Rgb(0xFF8FB1), Color::Rgb(0xD9417E));
  // Smaller and higher than in TournamentScene: the foot ends near -0.22 of the height, clear of
  // the star row at -0.34.
  Trophy(p, {0, w.y * 0.08f}, w.y * 0.72f, t);
  for (int i = 0; i < 5; ++i) {
    // Each star lags its left neighbour by one radian, so the swelling travels from left to right.
    float tw = 1 + 0.2f * std::sin(t * 4 - float(i));
    p.OutlinedStar({(float(i) - 2) * w.x * 0.17f, -w.y * 0.34f}, 13 * tw, 6 * tw, 5, Palette::Gold(), 2.5f);
  }
}

void TourVSScene(Painter& p, Vec2 w, float t) {
  Bg(p, w, Color::Rgb(0xFF6A6A), Color::Rgb(0x4C7DFF));
  const Vec2 split[4] = {{w.x * 0.12f, w.y * 0.5f - 1},
                         {w.x * 0.5f - 1, w.y * 0.5f - 1},
                         {w.x * 0.5f - 1, -w.y * 0.5f + 1},
                         {-w.x * 0.12f, -w.y * 0.5f + 1}};
  p.Polygon(split, SeatColors::Blue().WithAlpha(200));
  // Shares its slanted edge with the blue half, from 0.12 of the width at the top to -0.12 at the
  // bottom. Moving that edge means changing both polygons.
  const Vec2 other[4] = {{-w.x * 0.5f + 1, w.y * 0.5f - 1},
                         {w.x * 0.12f, w.y * 0.5f - 1},
                         {-w.x * 0.12f, -w.y * 0.5f + 1},
                         {-w.x * 0.5f + 1, -w.y * 0.5f + 1}};
  p.Polygon(other, SeatColors::Red().WithAlpha(200));
  for (int i = 0; i < 4; ++i) {
    bool red = i < 2;
    // The first two figures stand left at -0.22 and -0.36 of the width, the other two mirror them
    // on the right.
    float x = (red ? -1.0f : 1.0f) * w.x * (0.22f + 0.14f * float(i % 2));
    Figure(p, {x, -w.y * 0.4f}, w.y * 0.5f,
           red ? (i ? SeatColors::Yellow() : SeatColors::Red()) : (i == 2 ? SeatColors::Blue() : SeatColors::Green()),
           t * 4 + float(i));
  }
  // Heights follow the window but the sideways offsets are fixed units, so the bolt keeps its
  // width in a taller window.
  const Vec2 bolt[6] = {{4, w.y * 0.36f}, {-12, -2}, {0, -2}, {-6, -w.y * 0.36f}, {14, 4}, {2, 4}};
  p.OutlinedPolygon(bolt, Palette::Gold(), 3);
}

// ---- registered cards ----

struct CardDef {
  const char* name;
  // Handed to Card as the accent, which a tint on the piece can replace through TintOr.
  Color colour;
  Scene scene;        // a sketch for a game whose module is not built yet
  const char* piece;  // the game's own card window, "<Prefix>.Card", once its module draws it
};
// Each row sets either a scene or a piece name, with nullptr for the other. A row whose piece is
// not registered and which has no scene still draws its card, with an empty window.
const CardDef kCards[] = {
    {"CardSumo", Color::Rgb(0x2E8FE0), nullptr, "Sumo.Card"},
    {"CardSoccer", Color::Rgb(0x34A853), nullptr, "Soccer.Card"},
    {"CardGhost", Color::Rgb(0x7A4CE0), nullptr, "Ghost.Card"},
    {"CardRace", Color::Rgb(0xE8505B), nullptr, "Race.Card"},
    {"CardRun", Color::Rgb(0x1FB5C9), nullptr, "Run.Card"},
    {"CardTank", Color::Rgb(0x6F8F3A), nullptr, "Tank.Card"},
    {"CardSea", Color::Rgb(0x1765B5), nullptr, "Sea.Card"},
    {"CardBomber", Color::Rgb(0x2FA37A), nullptr, "Bomber.Card"},
    {"CardBumper", Color::Rgb(0xF29E1F), nullptr, "Bumper.Card"},
    {"CardColor", Color::Rgb(0xD64FB0), nullptr, "ColorDash.Card"},
    {"CardBox", Color::Rgb(0xE5762E), nullptr, "Box.Card"},
    {"CardNinja", Color::Rgb(0x5B3A8E), nullptr, "Ninja.Card"},
    {"CardChicken", Color::Rgb(0xE0B422), nullptr, "Chicken.Card"},
    {"CardBank", Color::Rgb(0x3E5BB0), nullptr, "Bank.Card"},
    {"CardAirHockey", Color::Rgb(0x2F8FE8), nullptr, "Hockey.Card"},
    {"CardTournament", Color::Rgb(0xF2B705), TournamentScene, nullptr},
    {"CardTourRandom", Color::Rgb(0x20A39E), TourRandomScene, nullptr},
    {"CardTourTanks", Color::Rgb(0x8C7A3A), TourTanksScene, nullptr},
    {"CardTourBig", Color::Rgb(0xE0457B), TourBigScene, nullptr},
    {"CardTourVS", Color::Rgb(0x7A4CE0), TourVSScene, nullptr},
};

}  // namespace

void RegisterCardArt(eng::Module& m) {
  for (const CardDef& d : kCards)
    m.Art(d.name, [d](Painter& p, const ArtParams& a) {
      // Looked up on every draw and not at registration, so the modules may register their pieces
      // in any order.
      const eng::ArtFn* own = d.piece ? eng::ArtRegistry::Get().Find(d.piece) : nullptr;
      // Capturing by reference works because Card runs the scene before it returns and does not
      // store it.
      Card(p, a, d.colour, [&](Painter& q, Vec2 w, float t) {
        if (own) {
          // Only size and time are passed on. The card's variant stays behind because Card itself
          // adds the veil and padlock to a disabled window.
          ArtParams window;
          window.size = w;
          window.time = t;
          (*own)(q, window);
        } else if (d.scene) {
          d.scene(q, w, t);
        }
      });
    });
}

}  // namespace pg::art
