/*
 * Turns a course's numbers into boxes and answers where its surfaces run, and fills those numbers
 * from JSON. A piece's sign of height decides whether it belongs to the floor or the ceiling.
 */
#include "RunLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pg {
using namespace eng;

void RunLayout::PieceBox(const Vec3& piece, Vec2* centre, Vec2* size) const {
  // A piece reaches a little into the surface it stands on, so no seam shows or catches.
  constexpr float kRoot = 0.3f;
  float h = piece.z;
  // With the default surfaces, height 1.5 spans y -2.7 to -0.9 and height -1.5 spans 0.9 to 2.7.
  // Zero counts as a floor piece.
  float y0 = h >= 0 ? FloorY - kRoot : CeilingY + h;
  float y1 = h >= 0 ? FloorY + h : CeilingY + kRoot;
  *centre = {piece.x + piece.y * 0.5f, (y0 + y1) * 0.5f};
  *size = {std::max(piece.y, 0.01f), std::max(y1 - y0, 0.01f)};
}

// Walls and other pieces don't extend the course; without any stretch the length is 0.
float RunLayout::Length() const {
  float end = 0;
  for (const Vec2& s : Floor) end = std::max(end, s.y);
  for (const Vec2& s : Ceiling) end = std::max(end, s.y);
  return end;
}

bool RunLayout::SurfaceAt(float x, bool ceiling) const {
  // Both ends count, so stretches that touch leave no hole between them.
  for (const Vec2& s : ceiling ? Ceiling : Floor)
    if (x >= s.x && x <= s.y) return true;
  return false;
}

namespace {
template <class T>
bool Read(const nlohmann::json& fields, const char* name, T& out, std::string* error) {
  auto it = fields.find(name);
  if (it == fields.end()) return true;
  FieldContext ctx;
  std::string err;
  if (FieldCodec<T>::Decode(*it, out, ctx, err)) return true;
  if (error) *error = std::string("RunCourse.") + name + ": " + err;
  return false;
}
}  // namespace

bool ReadRunLayout(const nlohmann::json& f, RunLayout* out, std::string* error) {
  if (!f.is_object()) {
    if (error) *error = "RunCourse: expected an object of fields";
    return false;
  }
  // Stops at the first field that fails, so the ones before it have already been written to out.
  return Read(f, "FloorY", out->FloorY, error) && Read(f, "CeilingY", out->CeilingY, error) &&
         Read(f, "Thickness", out->Thickness, error) && Read(f, "Floor", out->Floor, error) &&
         Read(f, "Ceiling", out->Ceiling, error) && Read(f, "Walls", out->Walls, error) &&
         Read(f, "Spikes", out->Spikes, error) && Read(f, "Zappers", out->Zappers, error) &&
         Read(f, "Bumps", out->Bumps, error) && Read(f, "Theme", out->Theme, error);
}

}  // namespace pg
