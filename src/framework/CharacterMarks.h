#pragma once
// Draws each seat's shape on its character, over the field, for every game alike: the match
// controller says where each seat's character is. Drawn only while the seat shapes are on.

#include "engine/engine.h"

namespace pg {

class CharacterMarks : public eng::Renderer2D {
 public:
  // Its scene fields, for the module's entry point.
  static void Register(eng::Module& m);
  float Radius = 0.2f;  // world units from a shape's centre to its points

  void Draw(eng::DrawContext& ctx) override;
};

}  // namespace pg
