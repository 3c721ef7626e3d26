// A map's thumbnail for the menu, read from the map's own scene: the arena's layout and theme, the
// pieces placed on it (turrets, bases, flags, doors, spawn lights) drawn with their own art, and
// the people's tanks where they start.
#include "TankArt.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pg::tankart {
using namespace eng;

namespace {

// What one ArtRenderer needs to be drawn again without its scene object; the defaults stand for
// fields the scene leaves out.
struct Piece {
  std::string art;
  Affine2 at;  // world placement
  Vec2 size{1, 1};
  Color tint{0, 0, 0, 0};
  int variant = 0;
  float value = 0;
  int order = 0;
};

// `ok` stays false until an arena with at least one column has been read, and nothing but the
// panel is drawn without it.
struct Preview {
  bool ok = false;
  TankLayout layout;
  int theme = 0;
  std::vector<Piece> pieces;
  // Tanks name their start point by path and may come before it in the scene, so placements are
  // collected during the walk and looked up when drawing.
  std::map<std::string, Affine2> places;             // every object's placement, by path
  std::vector<std::pair<std::string, Color>> tanks;  // a person's tank: where it starts, its colour
};

// Leaves `out` at the caller's default when the key is absent.
bool FieldColor(const nlohmann::json& f, const char* key, Color& out) {
  if (!f.contains(key)) return false;
  FieldContext ctx;
  std::string err;
  return FieldCodec<Color>::Decode(f[key], out, ctx, err);
}

Vec2 FieldVec2(const nlohmann::json& f, const char* key, Vec2 fallback) {
  if (!f.contains(key) || !f[key].is_array() || f[key].size() < 2) return fallback;
  return {f[key][0].get<float>(), f[key][1].get<float>()};
}

// Goes depth first through the scene description, with no objects created. Each placement is
// multiplied onto its parent's, giving world placements. A canvas or camera ends the walk for its
// whole branch.
void Walk(const ObjectDesc& o, const Affine2& parent, const std::string& parentPath, Preview& out) {
  // The match screen and the seats' controls are not part of the map.
  for (const ComponentDesc& c : o.components)
    if (c.type && (c.type->name == "Canvas" || c.type->name == "Camera")) return;
  Affine2 here = parent * Affine2::TRS(o.position.xy(), o.euler.z * kDeg2Rad, {o.scale.x, o.scale.y});
  // A group adds no name to the path, though its placement still applies to its children. A child
  // "Start" under a root "Map" is stored as "/Map/Start".
  const std::string path = o.group ? parentPath : parentPath + "/" + o.name;
  out.places[path] = here;
  for (const ComponentDesc& c : o.components) {
    if (!c.type) continue;
    const nlohmann::json& f = c.fields;
    const std::string& type = c.type->name;
    if (type == "TankArena") {
      std::vector<std::string> rows;
      if (f.contains("Layout") && f["Layout"].is_array())
        for (auto& r : f["Layout"])
          if (r.is_string()) rows.push_back(r.get<std::string>());
      float cell = f.contains("Cell") && f["Cell"].is_number() ? f["Cell"].get<float>() : 0.6f;
      int corner = f.contains("CornerCells") && f["CornerCells"].is_number_integer() ? f["CornerCells"].get<int>() : 5;
      // No `problem` is asked for: a layout with uneven rows is still drawn, padded with floor.
      out.layout = TankLayout::Parse(rows, cell, corner);
      out.theme = f.contains("Theme") && f["Theme"].is_number_integer() ? f["Theme"].get<int>() : 0;
      out.ok = out.layout.cols > 0;
    } else if (type == "TankRenderer") {
      // A person's tank, drawn where the map has it start.
      for (const ComponentDesc& k : o.components)
        if (k.type && k.type->name == "TankScript" && k.fields.contains("StartPoint") &&
            k.fields["StartPoint"].is_string()) {
          Color tint{0, 0, 0, 0};
          FieldColor(f, "tint", tint);
          // The reference has one character in front of the path; dropping it leaves a key of the
          // form used in `places`. The object's active flag is not asked here, so a switched-off
          // tank is listed too.
          out.tanks.push_back({k.fields["StartPoint"].get<std::string>().substr(1), tint});
        }
    } else if (type == "ArtRenderer" && o.active) {
      Piece p;
      if (!f.contains("art") || !f["art"].is_string()) continue;
      p.art = f["art"].get<std::string>();
      p.at = here;
      p.size = FieldVec2(f, "size", {1, 1});
      FieldColor(f, "tint", p.tint);
      if (f.contains("variant") && f["variant"].is_number_integer()) p.variant = f["variant"].get<int>();
      if (f.contains("value") && f["value"].is_number()) p.value = f["value"].get<float>();
      if (f.contains("sortingOrder") && f["sortingOrder"].is_number_integer()) p.order = f["sortingOrder"].get<int>();
      out.pieces.push_back(p);
    }
  }
  // Comes after the components, so a switched-off object still records its own placement, while
  // its children are left out.
  if (!o.active) return;
  for (const auto& child : o.children) Walk(*child, here, path, out);
}

// Each scene is read once and kept for the rest of the run. The entry is made before loading, so a
// scene that could not be read stays an empty preview. The returned reference stays valid as more
// scenes are added, because map entries do not move.
const Preview& PreviewOf(const std::string& scene) {
  static std::map<std::string, Preview> cache;
  auto it = cache.find(scene);
  if (it != cache.end()) return it->second;
  Preview& pv = cache[scene];
  Engine* e = Engine::Current();
  if (!e) return pv;
  std::vector<std::string> errors;
  auto desc = e->assets().LoadSceneDesc(scene, errors);
  if (!desc) return pv;
  for (const auto& root : desc->roots) Walk(*root, Affine2::Identity(), "", pv);
  // Stable, so pieces of equal order keep their scene order and overlap the same way every time.
  std::stable_sort(pv.pieces.begin(), pv.pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.order < b.order; });
  return pv;
}

}  // namespace

void DrawMapPreview(Painter& p, Vec2 size, float time, const std::string& scene) {
  Vec2 w{std::fabs(size.x), std::fabs(size.y)};
  const Preview& pv = PreviewOf(scene);
  // Drawn before the check, so a map that could not be read still shows an empty panel.
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0x3A3350), Color::Rgb(0x2A2440));
  if (!pv.ok) return;
  Vec2 map = pv.layout.Size();
  // The smaller ratio keeps the whole map inside at its true proportions, with 12 units of margin
  // in all. A 200 by 120 panel and an 18 by 9 map give min(10.4, 12) = 10.4.
  float s = std::min((w.x - 12) / map.x, (w.y - 12) / map.y);
  p.Push(Affine2::Scale(s));
  DrawLayout(p, pv.layout, pv.theme, time, true);
  for (const Piece& piece : pv.pieces) {
    // Art whose name begins with "Tank.Wreck" is left off the thumbnail.
    if (piece.art.rfind("Tank.Wreck", 0) == 0) continue;
    ArtParams a;
    a.size = piece.size;
    a.tint = piece.tint;
    a.variant = piece.variant;
    a.value = piece.value;
    a.time = time;
    p.Push(piece.at);
    ArtRegistry::Get().Draw(piece.art, p, a);
    p.Pop();
  }
  for (const auto& [start, tint] : pv.tanks) {
    auto at = pv.places.find(start);
    // A start path that matches no recorded object skips that tank alone.
    if (at == pv.places.end()) continue;
    p.Push(at->second);
    // Zero alpha means that no tint was read; such a tank is drawn red.
    DrawTank(p, tint.a ? tint : SeatColors::Red(), 0.95f, time);
    p.Pop();
  }
  p.Pop();
}

}  // namespace pg::tankart
