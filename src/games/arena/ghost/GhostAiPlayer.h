#pragma once
// A ghost: a person steers it with the seat's joystick, a bot chases the nearest stickman its sensor
// finds. It swells from nothing when it appears and catches from that moment: a stickman it touches
// ("Player") dies, and its seat comes back here as a ghost of its own, a bot's or a person's.

#include "games/track/sensors/sensors.h"

#include "engine/engine.h"

#include <array>
#include <string>

namespace pg {

class GhostAiPlayer : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsSceneGhost = false;  // the first ghost, placed in the scene
  bool IsAIPlayer = false;
  bool IsSMove = false;
  int Seat = -1;  // the seat steering it (-1: nobody's, the first ghost)
  std::string HorizontalAxys, VertivcalAxys;
  eng::Vec3 NormalScale{0.35f, 0.35f, 0.35f};  // full size
  eng::Ref<ObjectSens> CheckTarget;            // bot: finds stickmen (default: on the ghost)
  eng::Prefab DeathStickmanPrefab;             // what a caught stickman leaves
  std::array<eng::Prefab, 4> GhostPrefab;      // per seat: a ghost a person steers
  std::array<eng::Prefab, 4> GhostPrefabAI;    // per seat: a bot's ghost (Blue, Green, Yellow)
  eng::ClipRef GhostLaugh, CatchSound;
  eng::Ref<eng::AudioSource> Source;  // default: on the ghost

  // State.
  float Speed = 2;    // person: units per second at a full stick
  float AiSpeed = 2;  // bot: push along its facing, newtons
  float MoveSpeed = 0;  // body speed at the last physics step
  eng::Quat LastRotation;
  float RotationAngle = 0;
  eng::Ref<eng::GameObject> Puck;  // bot: the stickman chased
  eng::Vec3 targetPosition;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;

  // Catches `stickman`: its dead look, its seat's name on the elimination list, its seat's ghost
  // where it stood. A stickman already caught this frame, or caught after the game over, is left.
  void Catch(eng::GameObject& stickman);
  // What a casual person would do with the stick now: head for the nearest stickman.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);

 private:
  eng::Rigidbody2D* rb_ = nullptr;
};

}  // namespace pg
