/*
 * Flies a rocket straight along its own facing until it hits a player or its lifetime runs out.
 * Start detaches and launches it; the trigger handler then makes the player's walker move off,
 * hangs stars on the player, leaves an explosion at the rocket and removes it.
 */
#include "RocketScript.h"

#include "ColorPlayer.h"

namespace pg {
using namespace eng;

void RocketScript::Start() {
  // A template holds several rockets; each flies on its own.
  transform().SetParent(nullptr, true);
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity(transform().right().xy() * Speed);
  World::Current()->Destroy(&gameObject(), LifeTime);
}

void RocketScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& hit = other.gameObject();
  // A rocket passes through the object whose name it shares, and one already due for removal
  // cannot hit a second player.
  if (!hit.CompareTag("Player") || hit.name == gameObject().name || gameObject().destroyRequested()) return;
  auto* walker = hit.GetComponent<ColorPlayer>();
  if (walker) walker->MoveOff();
  World& w = *World::Current();
  if (GameObject* stars = w.Instantiate(DizzyStars, hit.transform.position(), hit.transform.rotation()))
    stars->transform.SetParent(&hit.transform, true);
  w.Instantiate(SmallExplosion, transform().position(), transform().rotation());
  w.Destroy(&gameObject());
}

void RocketScript::Register(Module& m) {
  m.Type<RocketScript>("RocketScript")
      .Field("Speed", &RocketScript::Speed)
      .Field("LifeTime", &RocketScript::LifeTime)
      .Field("DizzyStars", &RocketScript::DizzyStars)
      .Field("SmallExplosion", &RocketScript::SmallExplosion);
}

}  // namespace pg
