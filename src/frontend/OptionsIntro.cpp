/*
 * Keeps the player's sound, vibration and seat-shape choices in step between memory, the settings
 * store and the engine. Awake claims g_instance, loads the stored values, applies them and fills
 * the empty GameServices hooks. Each Off/On pair then changes the field, the live state where
 * there is one, and the stored value. The hooks are plain functions that look up their target on
 * every call, so they hold no pointer to an object that may be gone.
 */
#include "OptionsIntro.h"

#include "framework/framework.h"
#include "host/host.h"

#include <functional>
#include <utility>

namespace pg {
namespace {
OptionsIntro* g_instance = nullptr;

// Without an audio system only the mixer step is skipped; the callers still keep the choice in the
// field and the store.
void SetVolume(float v) {
  if (eng::AudioSystem* a = eng::Audio()) a->SetGlobalVolume(v);
}

void BannerAndInterstitial() {
  if (AdsControl* ads = AdsControl::Instance()) {
    ads->ShowBanner();
    ads->showAds();
  }
}

void HideBanner() {
  if (AdsControl* ads = AdsControl::Instance()) ads->HideBanner();
}

// The haptic hooks keep the callers' rule themselves, so a caller that forgets it cannot buzz a
// player who turned vibration off.
void Vibrate() {
  if (OptionsIntro* o = OptionsIntro::Instance(); o && o->VibrationCheck == 0) o->TriggerVibrate();
}

void Selection() {
  if (OptionsIntro* o = OptionsIntro::Instance(); o && o->VibrationCheck == 0) o->TriggerSelection();
}

using Hook = void (*)();
// Each slot is paired with the function that fills it and later identifies it, so a hook added
// here is both installed and removed.
constexpr std::pair<std::function<void()>*, Hook> kHooks[] = {
    {&GameServices::showBannerAndInterstitial, &BannerAndInterstitial},
    {&GameServices::hideBanner, &HideBanner},
    {&GameServices::triggerVibrate, &Vibrate},
    {&GameServices::triggerSelection, &Selection},
};

// A hook someone else installed (a test recording requests) is left alone.
void InstallHooks() {
  for (auto [slot, fn] : kHooks)
    if (!*slot) *slot = fn;
}

// target<Hook>() is null for an empty slot or another kind of callable, such as a lambda, so only
// a slot still holding our own function is cleared.
void RemoveHooks() {
  for (auto [slot, fn] : kHooks)
    if (const Hook* mine = slot->target<Hook>(); mine && *mine == fn) *slot = nullptr;
}
}  // namespace

OptionsIntro* OptionsIntro::Instance() { return g_instance; }

void OptionsIntro::Awake() {
  if (!eng::KeepAcrossScenes(*this, g_instance)) {
    // OnDestroy reads this flag, so the end of a duplicate does not take the live one's hooks
    // away.
    duplicate_ = true;
    return;
  }
  AudioCheck = eng::PlayerPrefs::GetInt(keys::AudioCheck);
  VibrationCheck = eng::PlayerPrefs::GetInt(keys::VibrationCheck);
  SeatShapesOff = eng::PlayerPrefs::GetInt(keys::SeatShapesOff);
  eng::SeatShapes::SetEnabled(SeatShapesOff != 1);
  // A stored value other than 0 or 1 leaves the volume as it is.
  if (AudioCheck == 1)
    SetVolume(0);
  else if (AudioCheck == 0)
    SetVolume(1);
  InstallHooks();
}

void OptionsIntro::OnDestroy() {
  if (duplicate_ || g_instance != this) return;
  g_instance = nullptr;
  RemoveHooks();
}

void OptionsIntro::OffAllSound() {
  AudioCheck = 1;
  SetVolume(0);
  eng::PlayerPrefs::SetInt(keys::AudioCheck, AudioCheck);
}

void OptionsIntro::OnAllSound() {
  AudioCheck = 0;
  SetVolume(1);
  eng::PlayerPrefs::SetInt(keys::AudioCheck, AudioCheck);
}

void OptionsIntro::OffVibration() {
  VibrationCheck = 1;
  eng::PlayerPrefs::SetInt(keys::VibrationCheck, 1);
}

void OptionsIntro::OnVibration() {
  VibrationCheck = 0;
  // A direct call, so this haptic does not depend on whose function sits in the GameServices hook.
  TriggerSelection();
  eng::PlayerPrefs::SetInt(keys::VibrationCheck, VibrationCheck);
}

void OptionsIntro::OffSeatShapes() {
  SeatShapesOff = 1;
  eng::SeatShapes::SetEnabled(false);
  eng::PlayerPrefs::SetInt(keys::SeatShapesOff, 1);
}

void OptionsIntro::OnSeatShapes() {
  SeatShapesOff = 0;
  eng::SeatShapes::SetEnabled(true);
  eng::PlayerPrefs::SetInt(keys::SeatShapesOff, 0);
}

void OptionsIntro::TriggerVibrate() { ADHelper::Vibrate(kVibrateMs); }

void OptionsIntro::TriggerSelection() { ADHelper::Vibrate(kSelectionMs); }

void OptionsIntro::Register(eng::Module& m) {
  m.Type<OptionsIntro>("OptionsIntro")
      .Op("OffAllSound", &OptionsIntro::OffAllSound)
      .Op("OnAllSound", &OptionsIntro::OnAllSound)
      .Op("OffVibration", &OptionsIntro::OffVibration)
      .Op("OnVibration", &OptionsIntro::OnVibration)
      .Op("OffSeatShapes", &OptionsIntro::OffSeatShapes)
      .Op("OnSeatShapes", &OptionsIntro::OnSeatShapes)
      .Op("TriggerVibrate", &OptionsIntro::TriggerVibrate)
      .Op("TriggerSelection", &OptionsIntro::TriggerSelection);
}

}  // namespace pg
