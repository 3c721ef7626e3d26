#include "StreetCarScript.h"

namespace pg {
using namespace eng;

void StreetCarScript::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  if (!Paints.empty())
    if (auto* look = GetComponent<ArtRenderer>()) look->tint = Paints[size_t(Random::Range(0, int(Paints.size())))];
}

void StreetCarScript::FixedUpdate() {
  // A body of its own drives by velocity, so it shoves walkers the way a moving car does.
  if (rb_) rb_->SetVelocity(transform().up().xy() * Speed);
}

void StreetCarScript::Update() {
  const float step = Speed * Time::deltaTime;
  if (!rb_) transform().localPosition += transform().up() * step;
  Driven += step;
  if (Distance > 0 && Driven >= Distance) World::Current()->Destroy(&gameObject());
}

void StreetCarScript::Register(Module& m) {
  m.Type<StreetCarScript>("StreetCarScript")
      .Field("Speed", &StreetCarScript::Speed)
      .Field("Distance", &StreetCarScript::Distance)
      .Field("Paints", &StreetCarScript::Paints);
}

}  // namespace pg
