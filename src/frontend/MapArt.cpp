// Map cards of the run, race and tank panels: a thumbnail of the map (`value`) with its number on
// the plate, drawn by the game's own piece where its module has one.
#include "ArtKit.h"
#include "FrontendArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace pg::art {
namespace {
using eng::Affine2;
using eng::ArtParams;

int MapNumber(const ArtParams& a) { return std::max(1, int(std::lround(a.value))); }

void RunMapScene(Painter& p, Vec2 w, float t, int n) {
  const Color skies[4] = {Color::Rgb(0x7ACFFF), Color::Rgb(0xFFC07A), Color::Rgb(0xB9E6FF), Color::Rgb(0x6B3FA0)};
  const Color soils[4] = {Color::Rgb(0x8C5A3C), Color::Rgb(0xC98A4B), Color::Rgb(0xE8F4FF), Color::Rgb(0x3B2A4A)};
  const Color tops[4] = {Color::Rgb(0x55B948), Color::Rgb(0xE6C26B), Color::Rgb(0xFFFFFF), Color::Rgb(0xFF6A3D)};
  int m = (n - 1) % 4;
  WindowBg(p, w, skies[m], skies[m].Lighter(0.35f));
  float band = w.y * 0.16f;
  for (float side : {-1.0f, 1.0f}) {
    // Blocks of floor and ceiling with gaps, laid out per map.
    float x = -w.x * 0.5f + 2;
    int k = 0;
    while (x < w.x * 0.5f - 2) {
      float len = Range(k, n * 7 + int(side + 2), 40, 90);
      float gap = Range(k, n * 11 + int(side + 2), 10, 26);
      float x1 = std::min(x + len, w.x * 0.5f - 2);
      float y = side * (w.y * 0.5f - band * 0.5f - 1);
      p.Rect({(x + x1) * 0.5f, y}, {x1 - x, band}, soils[m]);
      p.Rect({(x + x1) * 0.5f, y - side * band * 0.38f}, {x1 - x, band * 0.24f}, tops[m]);
      if (Hash(k, n * 13) < 0.5f) {
        float sx = (x + x1) * 0.5f, base = y - side * band * 0.5f;
        const Vec2 spike[3] = {{sx - 8, base}, {sx, base - side * 14}, {sx + 8, base}};
        p.OutlinedPolygon(spike, Palette::Grey().Lighter(0.3f), 2);
      }
      x = x1 + gap;
      ++k;
    }
  }
  float bob = std::sin(t * 3) * 4;
  Vec2 runner{-w.x * 0.1f, -w.y * 0.5f + band + 18 + bob};
  p.OutlinedCircle(runner, 14, SeatColors::Red(), 3);
  p.Circle(runner + Vec2{5, 3}, 2.5f, kInk);
  Vec2 flip{w.x * 0.18f, w.y * 0.5f - band - 18 - bob};
  p.OutlinedCircle(flip, 14, SeatColors::Blue(), 3);
  p.Circle(flip + Vec2{5, -3}, 2.5f, kInk);
}

using MapScene = void (*)(Painter&, Vec2, float, int);

struct MapDef {
  const char* name;
  Color colour;
  MapScene scene;     // a sketch for a game whose module draws no thumbnails yet
  const char* piece;  // the game's own thumbnail of map `value`, once its module draws it
};
const MapDef kMaps[] = {
    {"MapRace", Color::Rgb(0xE8505B), nullptr, "Race.Map"},
    {"MapRun", Color::Rgb(0x1FB5C9), RunMapScene, nullptr},
    {"MapTank", Color::Rgb(0x6F8F3A), nullptr, "Tank.Map"},
    {"MapDeath", Color::Rgb(0x7A5C8E), nullptr, "Deathmatch.Map"},
    {"MapFlag", Color::Rgb(0x3E7BD6), nullptr, "Flag.Map"},
};

}  // namespace

void RegisterMapArt(eng::Module& m) {
  for (const MapDef& d : kMaps)
    m.Art(d.name, [d](Painter& p, const ArtParams& a) {
      int n = MapNumber(a);
      const eng::ArtFn* own = d.piece ? eng::ArtRegistry::Get().Find(d.piece) : nullptr;
      Card(
          p, a, d.colour,
          [&](Painter& q, Vec2 w, float t) {
            if (own) {
              ArtParams window;
              window.size = w;
              window.time = t;
              window.value = float(n);
              (*own)(q, window);
            } else if (d.scene) {
              d.scene(q, w, t, n);
            }
          },
          std::to_string(n));
    });
}

}  // namespace pg::art
