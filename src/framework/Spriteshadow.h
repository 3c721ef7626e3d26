#pragma once
// A dark copy of the caster's look under it, offset a little.

#include "engine/engine.h"

#include <string>

namespace pg {

class Spriteshadow : public eng::Renderer2D {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Vec2 offset{-0.01f, -0.01f};
  std::string Mat;
  void Start() override;
  void LateUpdate() override;
  void Draw(eng::DrawContext& ctx) override;

 private:
  eng::Ref<eng::GameObject> shadow_;
};

}  // namespace pg
