/*
 * Keeps three on/off switches in step with OptionsIntro, which holds the actual settings. Awake
 * reads them once to choose the looks. After that each switch handler swaps its own pair of
 * objects and passes the change on, without reading the result back. Sounds and haptics go through
 * small helpers that tolerate missing objects.
 */
#include "Options.h"

#include "OptionsIntro.h"

#include "host/host.h"

namespace pg {
using eng::GameObject;
using eng::Ref;

void Options::Awake() {
  if (!Source) Source = Ref<eng::AudioSource>(GetComponent<eng::AudioSource>());
  OptionsIntro* intro = OptionsIntro::Instance();
  // Only the starting looks depend on this. The switch handlers look the instance up again on each
  // press.
  if (!intro) {
    eng::Log::Warn(gameObject().Path(), "Options: no OptionsIntro; the switches keep their scene looks");
    return;
  }
  // For sound and vibration 0 means on and 1 means off, and any other value leaves the scene's
  // look alone.
  if (intro->AudioCheck == 0)
    Swap(SoundButtonOn, SoundButtonOff);
  else if (intro->AudioCheck == 1)
    Swap(SoundButtonOff, SoundButtonOn);
  if (intro->VibrationCheck == 0)
    Swap(VButtonOn, VButtonOff);
  else if (intro->VibrationCheck == 1)
    Swap(VButtonOff, VButtonOn);
  // Here 1 means off, and every other value shows the switch as on.
  if (intro->SeatShapesOff == 1)
    Swap(ShapeButtonOff, ShapeButtonOn);
  else
    Swap(ShapeButtonOn, ShapeButtonOff);
}

void Options::OpenOption() {
  if (GameObject* p = OptionsPanel.get()) p->SetActive(true);
  Play(ButtonSound);
  Play(OpenOptionsSound);
  SelectionHaptic();
  // Ads are optional, and the panel opens the same way without an AdsControl.
  if (AdsControl* ads = AdsControl::Instance()) {
    ads->ShowBanner();
    ads->showAds();
  }
}

void Options::CloseOptionsPanel() {
  if (GameObject* p = OptionsPanel.get()) p->SetActive(false);
  Play(ButtonBackSound);
  SelectionHaptic();
  // Takes down the banner that OpenOption put up.
  if (AdsControl* ads = AdsControl::Instance()) ads->HideBanner();
}

// Plays no click, unlike the other switch handlers.
void Options::OffAllSound() {
  Swap(SoundButtonOff, SoundButtonOn);
  if (OptionsIntro* intro = OptionsIntro::Instance()) intro->OffAllSound();
  SelectionHaptic();
}

void Options::OnAllSound() {
  Swap(SoundButtonOn, SoundButtonOff);
  if (OptionsIntro* intro = OptionsIntro::Instance()) intro->OnAllSound();
  // After unmuting, so the click is heard.
  Play(ButtonSound);
  SelectionHaptic();
}

// Neither vibration handler calls SelectionHaptic, in contrast to the sound and shape switches.
void Options::OffVibration() {
  Swap(VButtonOff, VButtonOn);
  Play(ButtonSound);
  if (OptionsIntro* intro = OptionsIntro::Instance()) intro->OffVibration();
}

void Options::OnVibration() {
  Swap(VButtonOn, VButtonOff);
  Play(ButtonSound);
  if (OptionsIntro* intro = OptionsIntro::Instance()) intro->OnVibration();
}

void Options::OffSeatShapes() {
  Swap(ShapeButtonOff, ShapeButtonOn);
  Play(ButtonSound);
  // The look has already changed by now, so it swaps even when there is no OptionsIntro to take
  // the setting.
  if (OptionsIntro* intro = OptionsIntro::Instance()) intro->OffSeatShapes();
  SelectionHaptic();
}

void Options::OnSeatShapes() {
  Swap(ShapeButtonOn, ShapeButtonOff);
  Play(ButtonSound);
  if (OptionsIntro* intro = OptionsIntro::Instance()) intro->OnSeatShapes();
  SelectionHaptic();
}

void Options::Play(const eng::ClipRef& clip) {
  if (eng::AudioSource* s = Source.get(); s && clip) s->PlayOneShot(clip);
}

// Fires only while vibration is on, which is VibrationCheck 0, and does nothing without an
// OptionsIntro.
void Options::SelectionHaptic() {
  if (OptionsIntro* intro = OptionsIntro::Instance(); intro && intro->VibrationCheck == 0) intro->TriggerSelection();
}

void Options::Swap(const Ref<GameObject>& on, const Ref<GameObject>& off) {
  if (GameObject* o = on.get()) o->SetActive(true);
  if (GameObject* o = off.get()) o->SetActive(false);
}

void Options::Register(eng::Module& m) {
  m.Type<Options>("Options")
      .Field("OptionsPanel", &Options::OptionsPanel)
      .Field("SoundButtonOn", &Options::SoundButtonOn)
      .Field("SoundButtonOff", &Options::SoundButtonOff)
      .Field("VButtonOn", &Options::VButtonOn)
      .Field("VButtonOff", &Options::VButtonOff)
      .Field("ShapeButtonOn", &Options::ShapeButtonOn)
      .Field("ShapeButtonOff", &Options::ShapeButtonOff)
      .Field("ButtonSound", &Options::ButtonSound)
      .Field("ButtonBackSound", &Options::ButtonBackSound)
      .Field("OpenOptionsSound", &Options::OpenOptionsSound)
      .Field("Source", &Options::Source)
      .Op("OpenOption", &Options::OpenOption)
      .Op("CloseOptionsPanel", &Options::CloseOptionsPanel)
      .Op("OffAllSound", &Options::OffAllSound)
      .Op("OnAllSound", &Options::OnAllSound)
      .Op("OffVibration", &Options::OffVibration)
      .Op("OnVibration", &Options::OnVibration)
      .Op("OffSeatShapes", &Options::OffSeatShapes)
      .Op("OnSeatShapes", &Options::OnSeatShapes);
}

}  // namespace pg
