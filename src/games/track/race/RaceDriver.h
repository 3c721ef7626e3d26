#pragma once
// What a person's car and a bot car share: lap counting through the three checkpoints and the
// finish line, reports to the race controller, speed-up pads, the white blink and the engine
// sound whose pitch follows the speed.

#include "RaceGameController.h"

#include "engine/engine.h"

#include <string_view>

namespace pg {

class RaceDriver : public eng::Behaviour {
 public:
  // The fields and operations every car type shares, for its registration.
  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    return b.Field("RGC", &RaceDriver::RGC)
        .Field("LapsText", &RaceDriver::LapsText)
        .Field("speed", &RaceDriver::speed)
        .Field("Source", &RaceDriver::Source)
        .Field("SkidSource", &RaceDriver::SkidSource)
        .Field("EngineSound", &RaceDriver::EngineSound)
        .Field("WheelColSound", &RaceDriver::WheelColSound)
        .Field("WheelColSound2", &RaceDriver::WheelColSound2)
        .Field("LapsPlus", &RaceDriver::LapsPlus)
        .Field("PowerUpSound", &RaceDriver::PowerUpSound)
        .Field("WhiteBody", &RaceDriver::WhiteBody)
        .Op("WhiteOn", &RaceDriver::WhiteOn)
        .Op("WhiteOff", &RaceDriver::WhiteOff);
  }

  eng::Ref<RaceGameController> RGC;  // the controller; the main camera's when the scene leaves it empty
  bool IsSMove = false;              // released: drives and counts laps (the controller sets it)
  eng::Ref<eng::Text> LapsText;      // "N/3" label in the seat's corner (optional)
  float speed = 5;                   // drive force factor
  float MoveSpeed = 0;               // body speed at the last physics step, units/s
  int Laps = 0;
  int TrackCont = 0;  // checkpoints passed in this lap, 0..3
  bool IsTrack1 = false, IsTrack2 = false, IsTrack3 = false;
  bool IsBonus = false;  // a speed-up pad's push is running
  float BonusTimer = 0;  // seconds of the current push
  eng::Quat LastRotation;
  bool IsGo = false;  // the driving clip is playing
  float minPitch = 0.7f, maxPitch = 3;
  float CurPitch = 1;
  float time = 0;                         // seconds standing still
  int SpeedCount = 0;                     // engine shifts, 0..3
  float SpeedTimer = 3.5f;                // seconds to the next shift
  eng::Ref<eng::AudioSource> Source;      // the engine; the car's own source when left empty
  eng::Ref<eng::AudioSource> SkidSource;  // collisions and laps
  eng::ClipRef EngineSound, WheelColSound, WheelColSound2, LapsPlus, PowerUpSound;
  eng::Ref<eng::GameObject> WhiteBody;  // white overlay shown while blinking

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;

  // A lap trigger, pad or finish line met (by its tag); ignored while not released.
  void OnLapTrigger(std::string_view tag);
  // White overlay on, off, on, off, 0.15 s apart.
  void Blink();

  // Operations (the blink's delayed calls).
  void WhiteOn();
  void WhiteOff();

 protected:
  // Direction and size of the pad's impulse for one frame at 60 frames a second.
  virtual eng::Vec2 BonusImpulse() const = 0;
  // Each frame: pitch from MoveSpeed, shifts, the fall at standstill.
  void UpdateEngineSound();
  // Each physics step while a pad's push runs.
  void UpdateBonus();
  void ShowLaps();
  void PlayClip(std::string_view clip);
  void SetEngineVolume(float v);
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
};

}  // namespace pg
