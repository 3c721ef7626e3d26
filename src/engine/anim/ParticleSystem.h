#pragma once
// Simple particles: Emit(n) throws n dots from the object's position; they fly, fall, shrink and fade.

#include "ColorCodec.h"
#include "Renderer2D.h"

#include <vector>

namespace eng {

class ParticleSystem : public Renderer2D {
 public:
  Color startColor{255, 255, 255, 255};
  Color endColor{255, 255, 255, 0};
  float startSize = 0.15f;  // radius, world units
  float endSize = 0.02f;
  float minSpeed = 1, maxSpeed = 3;
  float minLifetime = 0.4f, maxLifetime = 0.8f;
  float gravity = 0;  // world units per second squared, along -y
  float spreadDegrees = 360;
  float directionDegrees = 90;
  int emitOnStart = 0;  // a burst when the object starts

  void Emit(int count);
  int aliveCount() const { return int(particles_.size()); }

  void Start() override;
  void Update() override;
  void Draw(DrawContext& ctx) override;

 private:
  struct Particle {
    Vec2 p, v;  // world space
    float age, life;
  };
  std::vector<Particle> particles_;
};

}  // namespace eng
