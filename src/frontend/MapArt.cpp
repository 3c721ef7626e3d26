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

using MapScene = void (*)(Painter&, Vec2, float, int);

struct MapDef {
  const char* name;
  Color colour;
  MapScene scene;     // a sketch for a game whose module draws no thumbnails yet
  const char* piece;  // the game's own thumbnail of map `value`, once its module draws it
};
const MapDef kMaps[] = {
    {"MapRace", Color::Rgb(0xE8505B), nullptr, "Race.Map"},
    {"MapRun", Color::Rgb(0x1FB5C9), nullptr, "Run.Map"},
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
