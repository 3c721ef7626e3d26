/*
 * Counts laps from trigger tags, reports crossings to the race controller, and runs the pad push,
 * blink and engine sound for the car types built on it. A trigger only sets state such as IsBonus;
 * the derived car then has to call UpdateBonus from its physics step and UpdateEngineSound from
 * its frame. It must also keep MoveSpeed current, since the pitch is computed from it.
 */
#include "RaceDriver.h"

#include "RaceGameController.h"
#include "RaceRules.h"

#include <string>

namespace pg {
using namespace eng;

namespace {
constexpr float kBonusSeconds = 0.2f;
// The pad's push was tuned as one impulse a frame at 60 frames a second: as a rate per second it
// gives the same shove at any frame rate.
constexpr float kBonusPushesPerSecond = 60;
}  // namespace

// Either component may be missing: rb_ and anim_ then stay null, and the code that uses them tests
// for that.
void RaceDriver::Awake() {
  minPitch = 0.7f;
  maxPitch = 3;
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponent<Animator>();
  if (!Source) Source = GetComponent<AudioSource>();
}

void RaceDriver::Start() {
  if (!RGC) RGC = MatchController::Current<RaceGameController>();
  SpeedTimer = 3.5f;
  if (AudioSource* s = Source.get()) {
    s->clip = EngineSound;
    s->loop = true;
    s->pitch = 1;
    s->volume = 0.05f;
    s->Play();
  }
  ShowLaps();
}

void RaceDriver::ShowLaps() {
  if (Text* t = LapsText.get()) t->SetText(std::to_string(Laps) + "/" + std::to_string(kRaceLaps));
}

void RaceDriver::PlayClip(std::string_view clip) {
  if (anim_) anim_->Play(clip);
}

void RaceDriver::SetEngineVolume(float v) {
  if (AudioSource* s = Source.get()) s->volume = v;
}

void RaceDriver::OnTriggerEnter2D(Collider2D& other) { OnLapTrigger(other.gameObject().tag); }

void RaceDriver::OnLapTrigger(std::string_view tag) {
  if (!IsSMove) return;
  if (tag == "Track1") {
    // Checkpoint 1 opens a lap; meeting it again starts the count over.
    if (!IsTrack1) {
      IsTrack1 = true;
      IsTrack2 = IsTrack3 = false;
      TrackCont = 1;
    }
  } else if (tag == "Track2") {
    if (!IsTrack2) {
      IsTrack2 = true;
      ++TrackCont;
    }
  } else if (tag == "Track3") {
    if (!IsTrack3) {
      IsTrack3 = true;
      ++TrackCont;
    }
  } else if (tag == "Finish") {
    // A lap needs checkpoint 1 first, because it resets the count: 2, 3, 1 ends at 1, and 2, 3
    // alone reaches 2. After it, 2 and 3 count in either order.
    if (TrackCont == 3 && IsTrack3) {
      if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerSelection();
      ++Laps;
      ShowLaps();
      if (AudioSource* s = SkidSource.get()) {
        s->volume = 0.7f;
        s->PlayOneShot(LapsPlus);
      }
      Blink();
    }
    // Any crossing ends the lap in progress, so driving back over the line costs it.
    TrackCont = 0;
    // The flags must fall together with the count, or the next lap's checkpoints would be taken as
    // already passed.
    IsTrack1 = IsTrack2 = IsTrack3 = false;
    RaceGameController* c = RGC.get();
    if (Laps == kRaceLaps) {
      if (PlayerPrefs::GetInt(keys::IsCups) == 1) {
        if (c) c->AddName(gameObject().name);
        IsSMove = false;
      }
      if (c) {
        c->PlayerName = gameObject().name;
        c->IGameOver();
      }
    } else if ((Laps == 1 || Laps == 2) && PlayerPrefs::GetInt(keys::GameMode) == 1) {
      if (c) {
        c->PlayerName = gameObject().name;
        c->CheckPlayer();
      }
    }
  } else if (tag == "SpeedUp") {
    if (AudioSource* s = Source.get()) s->PlayOneShot(PowerUpSound);
    Blink();
    IsBonus = true;
  }
}

// Scaling by the step keeps the total shove the same: a 0.02 s step applies 60 * 0.02 = 1.2 times
// BonusImpulse(). Another pad met meanwhile does not extend the push, as the timer restarts only
// after it ends.
void RaceDriver::UpdateBonus() {
  if (!IsBonus) return;
  if (BonusTimer <= kBonusSeconds) {
    BonusTimer += Time::deltaTime;
    if (rb_) rb_->AddForce(BonusImpulse() * (kBonusPushesPerSecond * Time::deltaTime), ForceMode2D::Impulse);
  } else {
    BonusTimer = 0;
    IsBonus = false;
  }
}

void RaceDriver::UpdateEngineSound() {
  AudioSource* s = Source.get();
  if (!s) return;
  float v = MoveSpeed, dt = Time::deltaTime;
  if (v > 0) {
    // Slowing below 2 after the third shift gives one shift back, so the engine can climb again.
    if (v < 2 && SpeedCount > 2) SpeedCount = 2;
    if (SpeedTimer > 1.7f) SpeedTimer -= dt;
    if (SpeedTimer <= 1.7f && SpeedCount <= 2) {
      ++SpeedCount;
      SpeedTimer = 3.5f;
    }
    if (s->pitch <= maxPitch) {
      // As SpeedTimer falls from 3.5 to about 1.7 the pitch climbs at constant speed: for v = 3,
      // from 0.7 + 3 / 3.5 = 1.56 to 0.7 + 3 / 1.7 = 2.46. A shift resets the timer and drops the
      // pitch; after the third it stays high.
      CurPitch = minPitch + v / SpeedTimer;
      s->pitch = CurPitch;
    } else {
      s->pitch = maxPitch;
    }
    time = 0;
  } else {
    SpeedCount = 0;
    time += dt;
    // CurPitch keeps the last driving pitch, so the fall is linear in the time at rest: from 2.2
    // it reaches 0.7 after 0.6 s.
    s->pitch = s->pitch > minPitch ? CurPitch - 2.5f * time : minPitch;
  }
}

void RaceDriver::Blink() {
  WhiteOn();
  // These strings must match the operation names registered in Fields.
  Invoke("WhiteOff", 0.15f);
  Invoke("WhiteOn", 0.3f);
  Invoke("WhiteOff", 0.45f);
}

void RaceDriver::WhiteOn() {
  if (GameObject* w = WhiteBody.get()) w->SetActive(true);
}

void RaceDriver::WhiteOff() {
  if (GameObject* w = WhiteBody.get()) w->SetActive(false);
}

void RaceDriver::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Wheels")) return;
  int pick = Random::Range(1, 3);
  if (AudioSource* s = SkidSource.get()) {
    // Lap and bump sounds share SkidSource, so each sets its own volume just before playing.
    s->volume = 0.23f;
    s->PlayOneShot(pick == 2 ? WheelColSound2 : WheelColSound);
  }
}

}  // namespace pg
