#pragma once
// The bonus plane: one push along its right axis when it appears, then it coasts across the map.
// Each drop zone ("SpawnPos") it flies into makes it drop one bonus box under itself after its
// drop delay (drawn once per plane, 0.1 to 0.5 s); the exit ("Finish") removes it.

#include "engine/engine.h"

namespace pg {

class PlaneScript : public eng::Behaviour {
 public:
  // Scene fields.
  float ForcePower = 4;                      // launch impulse
  eng::Prefab BoxPrefab;                     // the bonus box (tagged "Box")
  eng::Ref<eng::GameObject> SpawnTransform;  // where under the plane a box appears
  float LifeTime = 20;                       // seconds before a plane that met no exit is removed

  // State.
  bool IsPosition = false;  // over a drop zone, counting down to the drop
  float WaitTime = 0;
  float RandomCount = 0;  // the drop delay

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);

 private:
  float age_ = 0;
};

}  // namespace pg
