// The menu's race map cards: each map's own road loop, theme and finish line, read from its scene
// file, so a card always shows the track that loads.
#include "RaceArt.h"
#include "TrackArt.h"
#include "TrackGeometry.h"

#include "engine/data/AssetLoader.h"

#include <cmath>
#include <map>
#include <optional>

namespace pg::raceart {
using namespace eng;

namespace {

struct MapLook {
  std::vector<Vec2> centre;  // the road's centre line, scene units
  float width = 1.8f;
  int theme = 0;
  Vec2 bounds{9.6f, 5.4f};
  Vec2 finish{};
  bool hasFinish = false;
};

const ObjectDesc* Named(const std::vector<std::shared_ptr<ObjectDesc>>& objects, std::string_view name) {
  for (const auto& o : objects) {
    if (!o) continue;
    if (o->name == name) return o.get();
    if (o->group)
      if (const ObjectDesc* in = Named(o->children, name)) return in;
  }
  return nullptr;
}

const ComponentDesc* Component(const ObjectDesc& o, std::string_view type) {
  for (const auto& c : o.components)
    if (c.type && c.type->name == type) return &c;
  return nullptr;
}

Vec2 ReadVec2(const nlohmann::json& j, Vec2 fallback) {
  if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

// Null when the scene or its road cannot be read (the card then shows its plate alone).
std::optional<MapLook> ReadMap(const std::string& scene) {
  Engine* engine = Engine::Current();
  if (!engine) return std::nullopt;
  std::vector<std::string> errors;
  auto desc = engine->assets().LoadSceneDesc(scene, errors);
  if (!desc) return std::nullopt;
  const ObjectDesc* track = Named(desc->roots, "Track");
  const ObjectDesc* path = Named(desc->roots, "Path");
  const ComponentDesc* road = track ? Component(*track, "RaceTrack") : nullptr;
  if (!road || !path) return std::nullopt;
  MapLook look;
  const auto& f = road->fields;
  if (f.contains("Width") && f["Width"].is_number()) look.width = f["Width"].get<float>();
  if (f.contains("Theme") && f["Theme"].is_number_integer()) look.theme = f["Theme"].get<int>();
  if (f.contains("Bounds")) look.bounds = ReadVec2(f["Bounds"], look.bounds);
  std::vector<Vec2> pts;
  for (const auto& c : path->children)
    if (c) pts.push_back((path->position + c->position - track->position).xy());
  if (pts.size() < 3 || pts.size() > size_t(TrackGeometry::kMaxSamples) || look.width <= 0) return std::nullopt;
  TrackGeometry g(pts, look.width, 0.3f);
  if (!g.valid()) return std::nullopt;
  look.centre = g.centre();
  if (const ObjectDesc* laps = Named(desc->roots, "LapTriggers"))
    for (const auto& c : laps->children)
      if (c && c->name == "Finish") {
        look.finish = (laps->position + c->position - track->position).xy();
        look.hasFinish = true;
      }
  return look;
}

const MapLook* LookOf(int n) {
  // Read once per asset folder: the card draws every frame.
  static std::map<std::pair<std::string, int>, std::optional<MapLook>> cache;
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  auto key = std::pair{engine->assets().assetDir(), n};
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, ReadMap("RaceMap" + std::to_string(n))).first;
  return it->second ? &*it->second : nullptr;
}

}  // namespace

// The card window (pixels, y up, `size`) of race map `value`.
void MapCard(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  const MapLook* look = LookOf(int(std::lround(a.value)));
  const trackart::Palette& c = trackart::Colours(trackart::ThemeOf(look ? look->theme : 0));
  p.GradientRoundedRect({0, 0}, w, 16, c.ground.Lighter(0.08f), c.ground.Darker(0.08f));
  if (!look) return;
  // The play area fills the window, the way the screen shows it.
  float k = std::min(w.x / (look->bounds.x * 2), w.y / (look->bounds.y * 2)) * 0.94f;
  std::vector<Vec2> road;
  road.reserve(look->centre.size());
  for (Vec2 q : look->centre) road.push_back(q * k);
  const float width = std::max(6.0f, look->width * k);
  p.Polyline(road, width + 6, Palette::Shadow(), true);
  p.Polyline(road, width + 4, Palette::Outline(), true);
  p.Polyline(road, width, c.asphalt, true);
  for (size_t i = 0; i + 1 < road.size(); i += 6) p.Line(road[i], road[i + 1], 1.5f, c.edgeLine.WithAlpha(180));
  if (look->hasFinish) {
    // A chequered band across the road where the finish line lies.
    Vec2 f = look->finish * k;
    size_t near = 0;
    for (size_t i = 1; i < road.size(); ++i)
      if ((road[i] - f).Length() < (road[near] - f).Length()) near = i;
    Vec2 along = (road[(near + 1) % road.size()] - road[near]).Normalized(), across{-along.y, along.x};
    const int cells = 4;
    float s = width / float(cells);
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < 2; ++j) {
        Vec2 c = road[near] + across * ((float(i) + 0.5f) * s - width * 0.5f) + along * ((float(j) - 0.5f) * s);
        p.Push(Affine2::Translate(c) * Affine2::Rotate(std::atan2(along.y, along.x)));
        p.Rect({0, 0}, {s, s}, (i + j) % 2 ? Palette::Outline() : Palette::White());
        p.Pop();
      }
  }
  // A car lapping the road.
  size_t at = size_t(std::fmod(a.time * 30, float(road.size())));
  Vec2 d = road[(at + 1) % road.size()] - road[at];
  ArtParams car;
  car.tint = SeatColors::Red();
  car.size = {width * 0.5f, width * 0.9f};
  car.clip = "RaceCarAnimation";
  car.clipTime = a.time;
  p.Push(Affine2::Translate(road[at]) * Affine2::Rotate(std::atan2(d.y, d.x) - kPi * 0.5f));
  ArtRegistry::Get().Draw("Race.Car", p, car);
  p.Pop();
}

}  // namespace pg::raceart
