/*
 * Turns pointer presses of the current frame into world points through the main camera and passes
 * them to Tap. Tap either pushes the linked water's springs directly or drops a prefab copy, and
 * does nothing once the water reference is empty.
 */
#include "WaterTester.h"

#include "Water2D.h"

namespace pg {
using namespace eng;

void WaterTester::Update() {
  Engine* e = Engine::Current();
  Camera* cam = Camera::main();
  if (!e || !cam) return;
  for (const PointerEvent& p : e->input().Pointers())
    if (p.kind == PointerEvent::Down) Tap(cam->ScreenToWorld({p.x, p.y}, Screen::width, Screen::height));
}

void WaterTester::Tap(Vec2 world) {
  Water2D* w = water.get();
  if (!w) return;
  const float depth = w->transform().position().z - transform().position().z;
  if (!objectToInstantiate) {
    w->ObjectEnteredWater(Vec3(world, depth), force, size, true);
    return;
  }
  // The screen plane has only the turn about its own axis; the scale sets the mass.
  Quat turn = Quat::AboutZ(float(Random::Range(0, 360)));
  GameObject* o = World::Current()->Instantiate(objectToInstantiate, Vec3(world, depth + 10), turn);
  if (!o) return;
  float s = Random::Range(0.5f, 1.3f);
  o->transform.localScale = {s, s, s};
  // Maps the scale range 0.5 to 1.3 linearly onto masses 0.1 to 1: a scale of 0.9 gives 0.1 + 0.9
  // * 0.5 = 0.55.
  if (auto* rb = o->GetComponent<Rigidbody2D>()) rb->mass = 0.1f + 0.9f * (s - 0.5f) / 0.8f;
}

void WaterTester::Register(Module& m) {
  m.Type<WaterTester>("WaterTester")
      .Field("water", &WaterTester::water)
      .Field("force", &WaterTester::force)
      .Field("size", &WaterTester::size)
      .Field("objectToInstantiate", &WaterTester::objectToInstantiate);
}

}  // namespace pg
