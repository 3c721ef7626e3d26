#pragma once
// A walker of the street games: a person steers it with the seat's joystick, a bot walks to the
// nearest chicken (or money bag) its sensor finds and carries it home, waiting while its rays see a
// car. Touching a chicken picks it up (one at a time); a car knocks the load away, and in the bank
// game knocks the walker down.
//
// The walker faces along its up axis, the way its figure is drawn, a person's and a bot's alike. A
// bot's three rays start ahead of it: the front ray straight ahead without end, the side rays turned
// 30 degrees to either side and `SensorLenght` long.

#include "StreetRules.h"

#include "games/track/sensors/sensors.h"

#include <string>
#include <utility>
#include <vector>

namespace pg {

class KnockDown;

class ChikkenPlayer : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;
  bool isBankGame = false;
  float MoveSpeed = 3;  // units/s with the stick pushed all the way
  float force = 3;      // push-off from another walker, newtons
  std::string HorizontalAxys, VertivcalAxys;  // the seat's joystick axes, e.g. "HorizontalRed"
  eng::Ref<eng::GameObject> ChikkenTransform;  // carry point, a child ahead of the figure
  eng::Prefab ChikkenObject;                   // the carried look of a chicken or bag
  eng::Prefab Hit;                             // effect at a pick-up and when a car knocks the load away
  eng::Ref<eng::GameObject> HomeTransform;     // where the walker's home is (a bot carries there)
  eng::Ref<ObjectSens> CheckTarget;            // bot: finds the nearest chicken; a bank walker's own by default
  eng::Ref<eng::GameObject> HitControllerObject;  // bank game: holder of this walker's knock-down
  eng::Prefab SparkPrefab;                        // bank game: sparkle where a bag was taken
  eng::Prefab CountTextPrefab;                    // pop-up template (the walker shows none itself)
  eng::Ref<eng::AudioSource> Source;              // the walker's own source when left empty
  eng::ClipRef Step1, Step2, ChickenSound, GetColor;
  float SensorLenght = 0.65f;              // side rays, units
  eng::Vec3 frontSensorPos{0.1f, 0, 0};    // ray origin: x ahead, y to the left of the walker
  float FrontSideSensorPosition = 0.2f;    // side rays start this far to either side
  // Bot: seconds ahead it judges the traffic, besides its rays, when it carries a load (and in the bank
  // game when it fetches one): it waits where walking on meets a car, and walks on where waiting
  // would. 0 = its rays alone.
  float Caution = 0;
  // Chicken game: how hard a car's bump throws the walker aside (impulse, N s), and its sound.
  float CarKnock = 0;
  eng::ClipRef BumpSound;

  // State.
  bool IsSMove = false;        // released (the controller sets it)
  bool IsHaveChikken = false;  // carries a chicken or a bag
  bool CanMove = false;        // bot: a ray saw a car this physics step (set = blocked)
  eng::Ref<eng::GameObject> Prefab;  // the carried copy
  float StepTimer = 0;
  eng::Quat LastRotation;
  bool IsRotation = false;
  LayerMask layerMask;  // what the bot's rays see: every layer but "Ignore Raycast" and "Pickup"
  int LoadsLost = 0;    // loads cars knocked away this match

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Operations.
  // A car knocked the load away (the carried copy is gone already or goes now).
  void HitMoney();
  void OnRotation() { IsRotation = true; }
  void OffRotation() { IsRotation = false; }

  static void Register(eng::Module& m);

  // The stick this frame, each axis in [-1, 1].
  eng::Vec2 Stick() const;
  // Where a casual person would point this walker's stick: to the nearest chicken, or home with
  // one, letting go while a car is about to cross the way.
  eng::AutopilotHint WalkerHint() const;
  // Seconds since a car last bumped the walker (large when never).
  float SinceBump() const { return sinceBump_; }

 private:
  void BotStep(float dt);
  // Faces `target` at once and walks towards it at a speed drawn between `lo` and `hi` times MoveSpeed.
  void WalkTowards(eng::Vec2 target, float lo, float hi, float dt);
  bool RaySeesCar(eng::Vec2 origin, eng::Vec2 dir, float length) const;
  // The cars around the walker (into cars_) and how far to keep from them, read once for all the
  // ways it weighs in one step.
  struct Lookout {
    eng::Vec2 at;
    float clearance;
  };
  // With Caution: what the bot does this step, given what its rays saw, the goal and the cars around.
  enum class Move { Walk, Wait, Back };
  Move Judge(bool raysSeeCar, eng::Vec2 goal, const Lookout& look) const;
  // Where the bot walks now: home with a load, else its sensor's target. False for nowhere.
  bool Goal(eng::Vec2& at) const;
  Lookout LookOut() const;
  // Whether one of the cars LookOut saw (triggers too) could lie on the segment from `from` to `to`.
  bool CarNear(eng::Vec2 from, eng::Vec2 to) const;
  // Whether walking at `velocity` (zero: standing) meets one of the cars `look` saw within `seconds`.
  bool TrafficMeets(const Lookout& look, eng::Vec2 velocity, float seconds) const;
  void Footsteps(float dt);
  void Stand();
  void PlayClip(const char* clip);
  void TakeLoad(eng::GameObject& load);
  void CarHit(eng::GameObject& car);
  void ShowLook();
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  eng::ArtRenderer* look_ = nullptr;
  KnockDown* hit_ = nullptr;
  float sinceBump_ = 1e3f;
  // Scratch of LookOut, kept to spare an allocation a step.
  mutable std::vector<eng::Collider2D*> found_;
  mutable std::vector<street::Traffic> cars_;
  mutable std::vector<std::pair<eng::Vec2, eng::Vec2>> carBoxes_;
};

}  // namespace pg
