#pragma once
// A mallet bot for a table game: while the puck is in its own half it chases it inside its zone;
// while the puck is in the other half it waits on its home line under the puck, a random offset to
// the side (one offset per visit of the puck over there). Given a GetBehindBy, it goes round a puck
// that lies between it and its own goal before it strikes. It starts thinking 1 s after it is
// enabled; its trigger marks whatever it meets as "Field".

#include "games/track/sensors/sensors.h"

#include "engine/engine.h"

namespace pg {

class AiScript : public eng::Behaviour {
 public:
  // A zone: the y of its top and bottom, the x of its left and right.
  struct Boundary {
    float Up = 1e6f, Down = -1e6f, Left = -1e6f, Right = 1e6f;
  };

  // Scene fields.
  float MaxMovementSpeed = 5;                  // units/s
  eng::Ref<eng::GameObject> CheckTarget;       // carries the Sense that finds the puck
  eng::Ref<eng::Rigidbody2D> Puck;             // the puck (the sensor's once thinking starts)
  // Each holds four markers: 0 top, 1 bottom, 2 left, 3 right.
  eng::Ref<eng::GameObject> PlayerBoundaryHolder, PuckBoundaryHolder;
  // Its goal is at the bottom: the puck is away while above its zone (by default, while below).
  bool GoalBelow = false;
  // How far beside and behind the puck it goes round a puck that lies nearer its goal than itself,
  // so that it strikes outwards instead of driving the puck home (0: it strikes from any side).
  float GetBehindBy = 0;
  float checkRadius = 0;  // not read: the sensor has its own
  LayerMask CheckLayers;  // not read

  // State.
  Boundary playerBoundary, puckBoundary;  // the mallet's zone and the puck's half
  eng::Vec2 startingPosition;             // its home line is this y
  eng::Vec2 targetPosition;
  bool isFirstTimeInOpponentsHalf = true;
  float offsetXFromTarget = 0;
  bool StartThink = false;

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Operations.
  void StartGame() { StartThink = true; }

  static void Register(eng::Module& m);

 private:
  // The chase target for a puck at `p` while the mallet is at `at`: round the puck when it is on
  // the goal side, else at it.
  eng::Vec2 ChaseTarget(eng::Vec2 p, eng::Vec2 at) const;
  Boundary Read(const eng::Ref<eng::GameObject>& holder, const char* field) const;
  eng::Rigidbody2D* rb_ = nullptr;
};

}  // namespace pg
