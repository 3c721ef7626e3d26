#pragma once
// Dots along the first stretch of a drawn cannon's flight path, so a person sees where the ball
// will go before letting go. Shown only while its cannon is drawn and loaded.

#include "engine/engine.h"

namespace pg {

class SeaBattlePlayer;

class SeaAimGuide : public eng::Renderer2D {
 public:
  eng::Ref<SeaBattlePlayer> cannon;
  float seconds = 0.45f;  // how much of the flight the dots cover
  int dots = 7;
  eng::Color color{255, 255, 255, 200};

  void Draw(eng::DrawContext& ctx) override;
  static void Register(eng::Module& m);
};

}  // namespace pg
