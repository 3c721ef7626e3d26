#pragma once
// A box volume of water that lifts the floating bodies inside it by how deep they are and damps
// their motion. A body floats when it carries a FloatingObject (its floating box).

#include "engine/engine.h"

#include <vector>

namespace pg {

class FloatingObject;
class Water2D;

class Buoyancy2D : public eng::Behaviour {
 public:
  // Scene fields.
  float dragCoefficent = 0.4f;         // linear drag, per unit of mass
  float angularDragCoefficent = 0.4f;  // angular drag, on the square of the spin
  float buoyancyFactor = 0.001f;       // lift per unit of floating area and share submerged
  // When set, the level is that water's surface above each body, so floating bodies ride its
  // waves; otherwise it is the top of this volume's box.
  eng::Ref<Water2D> surface;

  // State.
  float gravity = 0;  // size of the physics gravity's vertical component
  eng::BoxCollider2D* myBoxCollider = nullptr;
  std::vector<eng::Ref<eng::Rigidbody2D>> rigidbodiesUnderWater;
  std::vector<eng::Ref<eng::GameObject>> transformsUnderWater;
  std::vector<eng::Ref<FloatingObject>> floatingObjectUnderWater;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

  // The level of the water at world x: the surface the submerged share is measured from.
  float Level(float worldX) const;
  // Lift of a box of floating area `area` (width, height) whose centre is at `bodyY`, under the
  // level `level`, for a body of mass `mass` (the up component of the force).
  float Lift(eng::Vec2 area, float bodyY, float level, float mass) const;

  static void Register(eng::Module& m);

 private:
  void Remove(size_t i);
};

}  // namespace pg
