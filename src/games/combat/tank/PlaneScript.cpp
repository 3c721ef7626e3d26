/*
 * Entering a drop zone only sets IsPosition; Update then counts WaitTime up to RandomCount, drops
 * the box and resets the flag and the count. A zone met during the countdown neither restarts it
 * nor adds a second box. The age limit runs alongside, whether or not a drop is pending.
 */
#include "PlaneScript.h"

namespace pg {
using namespace eng;

void PlaneScript::Start() {
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->AddForce(transform().right().xy() * ForcePower, ForceMode2D::Impulse);
  RandomCount = Random::Range(0.1f, 0.5f);
}

void PlaneScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  if (o.CompareTag("SpawnPos"))
    IsPosition = true;
  else if (o.CompareTag("Finish"))
    World::Current()->Destroy(&gameObject());
}

void PlaneScript::Update() {
  age_ += Time::deltaTime;
  if (age_ > LifeTime) World::Current()->Destroy(&gameObject());
  if (!IsPosition) return;
  WaitTime += Time::deltaTime;
  if (WaitTime < RandomCount) return;
  if (GameObject* at = SpawnTransform.get(); at && BoxPrefab)
    World::Current()->Instantiate(BoxPrefab, at->transform.position(), Quat::Identity());
  // The count starts from zero for the next zone even if no box could be made, while RandomCount
  // keeps its value.
  WaitTime = 0;
  IsPosition = false;
}

void PlaneScript::Register(Module& m) {
  m.Type<PlaneScript>("PlaneScript")
      .Field("ForcePower", &PlaneScript::ForcePower)
      .Field("BoxPrefab", &PlaneScript::BoxPrefab)
      .Field("SpawnTransform", &PlaneScript::SpawnTransform)
      .Field("LifeTime", &PlaneScript::LifeTime);
}

}  // namespace pg
