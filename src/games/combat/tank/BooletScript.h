#pragma once
// A shot (a shell or a laser bolt): one push along its right axis at its first frame, then on the
// first thing it meets it blows up, leaving a crater. An unshielded enemy tank is knocked out the
// map's way: destroyed in the battle, switched off with a kill for the shooter in the deathmatch,
// switched off with the carried flag sent home on a flag map. Shots carry the shooter's name and
// never touch what has that name. A shot that flies off the map or outlives LifeTime is removed.

#include "framework/framework.h"

#include <string>

namespace pg {

class BooletScript : public eng::Behaviour {
 public:
  // Scene fields.
  float ForcePower = 1;         // launch impulse
  eng::Prefab ExplosionPrefab;  // small explosion where it blows up
  eng::Prefab BigExplosion;     // over a knocked-out tank
  eng::Prefab HolePrefab;       // crater (optional)
  bool IsDeathMatch = false;
  bool IsCaptureFlag = false;
  std::string MyTag;           // flag maps: the enemy team's tag
  float LifeTime = 4;          // seconds before it is removed unexploded
  eng::Vec2 Bounds{12, 7.5f};  // half size of the area it may fly in, units

  // State.
  std::string PlayerTag = "Player";  // what counts as a tank to knock out

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);

 private:
  void KnockOut(eng::GameObject& tank);
  void Explode();
  float age_ = 0;
  bool done_ = false;  // blew up already (a second contact in the same step changes nothing)
};

}  // namespace pg
