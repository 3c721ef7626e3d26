#pragma once
// A seat's mallet: a person steers it with the seat's stick inside its zone; a bot mallet has the
// table bot beside it and only keeps its zone. Either way it measures its own speed, which is what
// a hit gives the puck.

#include "HockeyRules.h"

#include "engine/engine.h"

#include <string>

namespace pg {

class HockeyMallet : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;  // set by the seat set-up
  bool IsSMove = false;     // released: the stick moves it
  float MoveSpeed = 9;      // units per second at full stick
  std::string HorizontalAxys, VertivcalAxys;
  eng::Ref<eng::GameObject> Zone;  // four markers: top, bottom, left, right
  eng::Ref<eng::Rigidbody2D> Puck;  // for the autopilot's hint
  eng::ClipRef HitSound;

  // State.
  HockeyZone zone{1e6f, -1e6f, -1e6f, 1e6f};
  eng::Vec2 velocity{};   // measured over the last physics steps
  float hitFlash = 0;     // seconds left of the hit's glow

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  // The puck met this mallet.
  void Struck();
  // Where a casual player would push the stick now: behind the puck towards the far goal, or back
  // in front of its own goal while the puck is away.
  eng::AutopilotHint PlayerHint() const;
  eng::Vec2 Position() const;

  static void Register(eng::Module& m);

 private:
  eng::Vec2 Stick() const;
  void ReadZone();
  eng::Rigidbody2D* rb_ = nullptr;
  eng::ArtRenderer* art_ = nullptr;
  eng::Vec2 last_{};
  bool measured_ = false;
};

}  // namespace pg
