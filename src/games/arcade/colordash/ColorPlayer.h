#pragma once
// A walker on a floor of tiles: a person steers it with the seat's joystick, a bot heads for the
// boxes its sensor finds (colour boxes only once enough tiles are its own) and wanders otherwise.
// Every tile it steps on ("ColorBlock") takes its seat's colour; a colour box ("Finish") cashes
// its tiles into the seat's score, a rocket box ("Rocket") launches rockets at the others. Other
// games walk with it too: the floor, the boxes and the controller are optional.

#include "games/track/sensors/sensors.h"

#include "engine/engine.h"

#include <string>

namespace pg {

// Writes a pop-up's label (its child "Text", a caption or an art piece's text).
void SetPopupText(eng::GameObject& popup, const std::string& text);

class ColorPlayer : public eng::Behaviour {
 public:
  // Scene fields.
  int i = 0;  // seat index into the controller's ColorCount
  bool IsAIPlayer = false;
  bool IsSMove = false;
  float MoveSpeed = 4;  // units per second at a full stick
  float force = 3;      // push-off from another walker
  float AiSpeed = 5.2f;  // push of a wandering bot, per physics step
  std::string HorizontalAxys, VertivcalAxys;
  eng::Color MyColor{255, 255, 255, 255};  // a tile this seat paints
  eng::Color BlockColor{200, 200, 200, 255};  // a cashed tile
  std::string BlockName;                 // the name of a tile this seat painted
  eng::Prefab CountTextPrefab;           // the "+N" pop-up, its label on a child "Text"
  eng::Prefab RocketPrefabPrefab;        // rockets launched from a rocket box
  eng::Prefab SparkPrefab;               // where a box was taken
  eng::ClipRef Step1, Step2, GetColor;
  eng::Ref<eng::AudioSource> Source;     // default: on the walker
  eng::Ref<ObjectSens> CheckTarget;      // a bot's box sensor (default: on the walker)
  int CashAt = 12;  // a bot heads for a colour box with about this many tiles of its own

  // State.
  float StepTimer = 0;
  eng::Quat LastRotation;  // at the last physics step
  bool IsRotation = false;  // a wandering bot has its heading
  eng::Vec3 euler;           // that heading (z in degrees)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Operations.
  void MoveOff();
  void MoveOn();
  void OnRotation() { IsRotation = true; }
  void OffRotation() { IsRotation = false; }

  // True while a rocket's stun holds the walker.
  bool stunned() const { return stunned_; }
  // Tiles in this walker's colour now.
  int OwnTiles() const;
  // The box a bot (or a casual person) would go for now, or null: the nearest rocket box, or the
  // nearest colour box once cashing in is worth it.
  eng::GameObject* BoxWorthTaking() const;
  // What a casual person would do with the stick now: head for that box, else for a tile that is
  // not yet theirs.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);

 private:
  eng::Vec2 Stick() const;
  void BotStep();
  void FootStep();
  void PlayClip(const char* clip);
  void TakeColorBox(eng::GameObject& box);
  void TakeRocketBox(eng::GameObject& box);
  void LeaveSpark(eng::GameObject& box);
  void SetLook();
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  eng::ArtRenderer* art_ = nullptr;
  bool stunned_ = false;
  int cashAt_ = 12;
  float tilesCheckedAt_ = -1;
  mutable int ownTiles_ = 0;
};

}  // namespace pg
