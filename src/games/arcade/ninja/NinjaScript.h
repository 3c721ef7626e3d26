#pragma once
// A ragdoll fighter: the head is the steered body and the rest dangles from it on hinges, swinging
// the weapons. It hangs still (no gravity) until it wakes: a bot at the start signal, a person at the
// first diagonal stick input after it. At zero health it explodes and leaves the match.

#include "games/track/sensors/ObjectSens3D.h"

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pg {

class NinjaScript : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAiPlayer = false;
  float MoveSpeed = 100;  // newtons on the head per stick length
  eng::Ref<eng::GameObject> Head;
  std::vector<eng::Ref<eng::Rigidbody2D>> rbArray;    // every body of the ragdoll (default: all below)
  std::vector<eng::Ref<eng::GameObject>> WeaponObject;  // the weapons (default: those with a WooshScript)
  std::string MyTag;                                    // "RedTeam" ... "YellowTeam"
  eng::Ref<eng::GameObject> HealthBar;                  // scaled along x by health
  eng::Ref<eng::GameObject> TorsoObject;                // where it explodes
  eng::Prefab ExplosionPrefab;
  std::string HorizontalAxys, VertivcalAxys;
  eng::ClipRef Punch1, Punch2, WHOOSH1, WHOOSH2;
  eng::Ref<eng::AudioSource> Source;  // default: on the fighter
  float min = -5, max = 5;            // a wandering bot's push components
  float SwingReach = 1.1f;            // a bot sways this far to either side of its target, units
  float SwingHeight = 0.9f;           // and keeps its head this far above it

  // State.
  bool IsSMove = false;
  bool isReady = false;    // a person's fighter woke up
  bool UseGravity = false; // a bot's fighter woke up
  float Health = 100;
  eng::Vec2 RandomVector;
  float NeedTime = 0, ChangeDirection = 0;
  eng::Ref<ObjectSens3D> CheckTarget;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  // Operations.
  void AddDamage(float value);
  void SetHealthBar();
  void Woosh();
  // Health lost without a hit (the drain of a long brawl).
  void Drain(float value);

  // The fighter's seat index (-1 for none) from its object name.
  int seat() const;
  bool awake() const { return IsAiPlayer ? UseGravity : isReady; }
  eng::Vec2 headPosition() const;
  // What a casual person would do: point the stick at a spot just above the nearest other fighter.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);

 private:
  eng::Vec2 Stick() const;
  void Wake();
  void BotStep();
  // Position of the nearest fighter of another seat, if any is in sight.
  bool NearestFoe(eng::Vec2& at) const;
  eng::Rigidbody2D* head_ = nullptr;
  std::vector<float> gravity_;  // each body's gravity scale as the scene set it
  float swingTimer_ = 0, swingEvery_ = 0.7f;
  float swingSide_ = 1;
};

}  // namespace pg
