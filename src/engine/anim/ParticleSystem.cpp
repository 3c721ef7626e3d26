#include "ParticleSystem.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>

namespace eng {

void ParticleSystem::Start() {
  if (emitOnStart > 0) Emit(emitOnStart);
}

void ParticleSystem::Emit(int count) {
  Vec2 origin = transform().position().xy();
  // Visual only, so its draws stay off the game's seeded stream.
  static uint32_t seed = 0x2545F491u;
  auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return float(seed & 0xFFFFFF) / float(0xFFFFFF);
  };
  for (int i = 0; i < count; ++i) {
    float a = (directionDegrees + (next() - 0.5f) * spreadDegrees) * kDeg2Rad;
    float s = minSpeed + (maxSpeed - minSpeed) * next();
    float life = minLifetime + (maxLifetime - minLifetime) * next();
    particles_.push_back({origin, {std::cos(a) * s, std::sin(a) * s}, 0, life});
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime;
  for (auto& p : particles_) {
    p.age += dt;
    p.v.y -= gravity * dt;
    p.p += p.v * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  // Particles live in world space, so undo the object's placement.
  Vec2 origin = transform().position().xy();
  Vec3 s = transform().lossyScale();
  float sx = std::abs(s.x) > 1e-6f ? s.x : 1, sy = std::abs(s.y) > 1e-6f ? s.y : 1;
  float ang = transform().angleZ() * kDeg2Rad;
  for (auto& p : particles_) {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    Vec2 local = (p.p - origin).Rotated(-ang);
    local = {local.x / sx, local.y / sy};
    // Sparks are a few pixels across: curves as fine as their size shows, not the painter's ten sides.
    lean::Circle(ctx.painter, local, (startSize + (endSize - startSize) * t) / std::max(std::abs(sx), 1e-3f),
                 Color::Lerp(startColor, endColor, t));
  }
}

}  // namespace eng
