#pragma once
// Draws a tank's hull in its colour with the treads rolling as the tank drives or turns; the
// turrets, shield and carried flag are children of their own.

#include "engine/engine.h"

namespace pg {

class TankBase;

class TankRenderer : public eng::Renderer2D {
 public:
  eng::Color tint{0, 0, 0, 0};
  float size = 1;  // length, units

  void Awake() override;
  void Draw(eng::DrawContext& ctx) override;

  static void Register(eng::Module& m);

 private:
  TankBase* tank_ = nullptr;
  eng::Animator* anim_ = nullptr;
};

// Leaves track marks where its object passes; they fade over LifeTime. Once its tank is gone (it
// was detached) it removes itself when its last mark has faded.
class TankTrail : public eng::Renderer2D {
 public:
  float Spacing = 0.14f;  // units between marks
  float LifeTime = 5;     // seconds a mark shows
  float Width = 0.16f;    // across the tread, units
  eng::Color color{40, 30, 30, 90};

  void Start() override;
  void LateUpdate() override;
  void Draw(eng::DrawContext& ctx) override;

  size_t marks() const { return marks_.size(); }
  static void Register(eng::Module& m);

 private:
  struct Mark {
    eng::Vec2 at;
    float angle;  // radians
    double born;
  };
  std::vector<Mark> marks_;
  uint64_t dropped_ = 0;  // marks dropped from the front so far
  bool orphan_ = false;
};

}  // namespace pg
