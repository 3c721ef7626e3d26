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

// A symmetric wall layout for tank map n: blocks on a grid, mirrored left to right.
void TankWalls(Painter& p, Vec2 w, int n, Color wall) {
  const int cols = 8, rows = 5;
  Vec2 cell{(w.x - 16) / cols, (w.y - 16) / rows};
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols / 2; ++i) {
      if (i == 0 && (j == 1 || j == 3)) continue;  // keep the start corners free
      if (Hash(i * 7 + j, n * 31) > 0.33f) continue;
      for (int mirror = 0; mirror < 2; ++mirror) {
        int ci = mirror ? cols - 1 - i : i;
        Vec2 c{-w.x * 0.5f + 8 + cell.x * (float(ci) + 0.5f), -w.y * 0.5f + 8 + cell.y * (float(j) + 0.5f)};
        p.OutlinedRoundedRect(c, cell - Vec2{6, 6}, 4, wall, 2.5f);
        p.Rect(c + Vec2{0, cell.y * 0.18f}, {cell.x - 14, 3}, wall.Lighter(0.25f));
      }
    }
}

void Flag(Painter& p, Vec2 base, float h, Color c, float t) {
  p.OutlinedLine(base, base + Vec2{0, h}, 4, Palette::Grey().Lighter(0.2f), 2);
  std::vector<Vec2> cloth;
  for (int k = 0; k <= 6; ++k) {
    float u = float(k) / 6;
    cloth.push_back(base + Vec2{u * h * 0.7f, h - std::sin(u * 5 + t * 6) * 3});
  }
  for (int k = 6; k >= 0; --k) {
    float u = float(k) / 6;
    cloth.push_back(base + Vec2{u * h * 0.7f, h * 0.55f - std::sin(u * 5 + t * 6) * 3});
  }
  p.Polyline(cloth, 5, kInk, true);
  p.Polygon(cloth, c);
}

void FlagMapScene(Painter& p, Vec2 w, float t, int n) {
  const Color grounds[3] = {Color::Rgb(0x8BC76B), Color::Rgb(0xE9CF93), Color::Rgb(0xDDEBF2)};
  Color g = grounds[(n - 1) % 3];
  WindowBg(p, w, g.Lighter(0.08f), g.Darker(0.08f));
  TankWalls(p, w, n + 40, Color::Rgb(0x9A7B5A));
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -w.x * 0.4f : w.x * 0.36f;
    Color c = side == 0 ? SeatColors::Red() : SeatColors::Blue();
    p.Circle({x + 8, -w.y * 0.05f}, 24, c.WithAlpha(90));
    Flag(p, {x, -w.y * 0.2f}, w.y * 0.36f, c, t + float(side));
  }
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
    {"MapFlag", Color::Rgb(0x3E7BD6), FlagMapScene, nullptr},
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
