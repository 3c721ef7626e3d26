#pragma once
// A car of the street traffic: drives along its up axis at `Speed` and leaves the street, removed,
// once it has driven `Distance` (the end of its street).

#include "engine/engine.h"

#include <vector>

namespace pg {

class StreetCarScript : public eng::Behaviour {
 public:
  float Speed = 3;     // units/s
  float Distance = 0;  // units to drive before it leaves the street; 0 = never leaves
  // Body colours, one picked for the car when it is made (its own colours when empty).
  std::vector<eng::Color> Paints;

  // State.
  float Driven = 0;  // units driven so far

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  static void Register(eng::Module& m);

 private:
  eng::Rigidbody2D* rb_ = nullptr;
};

}  // namespace pg
