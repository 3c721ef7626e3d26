#pragma once
// A run map's course as data: where the floor and the ceiling are, and what stands on them. Every x
// is a left edge along the course; every height counts from the surface it stands on (> 0 rises from
// the floor, < 0 hangs from the ceiling). The course object builds colliders from it, and the menu
// draws the map's thumbnail from the same numbers.

#include "engine/engine.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace pg {

struct RunLayout {
  float FloorY = -2.4f;                   // top of the floor
  float CeilingY = 2.4f;                  // underside of the ceiling
  float Thickness = 3.6f;                 // how deep floor and ceiling blocks go past their surface
  std::vector<eng::Vec2> Floor, Ceiling;  // [x from, x to] of each stretch
  std::vector<eng::Vec3> Walls;           // [x, width, height] solid blocks, tagged "Ground"
  std::vector<eng::Vec3> Spikes;          // deadly blocks, tagged "Finish"
  std::vector<eng::Vec3> Zappers;         // deadly fences bots flip early for, tagged "Track1"
  std::vector<eng::Vec3> Bumps;           // low steps a runner walks over, tagged "Ground2"
  int Theme = 0;                          // 0 meadow, 1 canyon, 2 ice, 3 night works

  // The world box of a standing piece [x, width, height] (see above).
  void PieceBox(const eng::Vec3& piece, eng::Vec2* centre, eng::Vec2* size) const;
  // The far end of the floor and ceiling.
  float Length() const;
  // True where the floor (or, with `ceiling`, the ceiling) runs under x.
  bool SurfaceAt(float x, bool ceiling) const;
};

// Reads a RunCourse's fields as a scene writes them; fields it lacks keep their defaults. False with
// `error` when a field has the wrong shape.
bool ReadRunLayout(const nlohmann::json& fields, RunLayout* out, std::string* error);

}  // namespace pg
