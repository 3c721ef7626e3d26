/*
 * Both hit entry points run the same sequence in Down and differ only in the sound they pass. Down
 * sets down_ and PlayerActive clears it, so hits arriving in between are dropped. A missing walker
 * stops the sequence before anything changes, while a missing figure, animator or source merely
 * skips its own step.
 */
#include "HitController.h"

namespace pg {
using namespace eng;

namespace {
constexpr float kDownSeconds = 1.5f;
}  // namespace

void HitController::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
}

void HitController::Down(const ClipRef& sound) {
  GameObject* walker = Player.get();
  // Two cars in one step, or a car and the bag's own contact: one knock-down.
  if (down_ || !walker) return;
  down_ = true;
  // The pose is copied before either object is switched, so the figure first shows already in the
  // walker's place.
  if (GameObject* figure = StickmanPrefab.get()) {
    figure->transform.SetPosition(walker->transform.position());
    figure->transform.SetRotation(walker->transform.rotation());
  }
  walker->SetActive(false);
  if (GameObject* figure = StickmanPrefab.get()) {
    // Switched on before the restart, so the animation starts on an active object.
    figure->SetActive(true);
    if (auto* anim = figure->GetComponent<Animator>()) anim->Restart("KnockedDown");
  }
  if (AudioSource* s = Source.get()) s->PlayOneShot(sound);
  // A stored 0 means vibration is on; other values keep it quiet.
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  Invoke("PlayerActive", kDownSeconds);
}

void HitController::StickmanHit() { Down(HitSound); }
void HitController::StickmanHitMoney() { Down(CarHitSound); }

void HitController::PlayerActive() {
  down_ = false;
  if (GameObject* walker = Player.get()) walker->SetActive(true);
  if (GameObject* figure = StickmanPrefab.get()) figure->SetActive(false);
}

void HitController::Register(Module& m) {
  m.Type<HitController>("HitController")
      .Field("Player", &HitController::Player)
      .Field("StickmanPrefab", &HitController::StickmanPrefab)
      .Field("HitSound", &HitController::HitSound)
      .Field("CarHitSound", &HitController::CarHitSound)
      .Field("Source", &HitController::Source)
      .Op("StickmanHit", &HitController::StickmanHit)
      .Op("StickmanHitMoney", &HitController::StickmanHitMoney)
      .Op("PlayerActive", &HitController::PlayerActive);
}

}  // namespace pg
