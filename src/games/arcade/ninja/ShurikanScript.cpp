#include "ShurikanScript.h"

namespace pg {
using namespace eng;

void ShurikanScript::Awake() {}

void ShurikanScript::Start() {
  // One template holds a ring of stars: each flies on its own. The thrower tags them before this.
  transform().SetParent(nullptr, true);
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity(transform().right().xy() * Speed);
  World::Current()->Destroy(&gameObject(), LifeTime);
}

void ShurikanScript::Update() { transform().SetRotation(Quat::AboutZ(Speed)); }

void ShurikanScript::OnCollisionEnter2D(const Collision2D&) { Burst(); }

void ShurikanScript::Burst() {
  if (gameObject().destroyRequested()) return;
  World::Current()->Instantiate(SmallExplosion, transform().position(), transform().rotation());
  World::Current()->Destroy(&gameObject());
}

void ShurikanScript::Register(Module& m) {
  m.Type<ShurikanScript>("ShurikanScript")
      .Field("Speed", &ShurikanScript::Speed)
      .Field("LifeTime", &ShurikanScript::LifeTime)
      .Field("SmallExplosion", &ShurikanScript::SmallExplosion);
}

}  // namespace pg
