#pragma once
// The options panel: opens and closes the card, and switches sound and vibration through
// OptionsIntro, each switch showing its on or off look. Every operation is a button's.

#include "engine/engine.h"

namespace pg {

class Options : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> OptionsPanel;                   // the card, hidden until opened
  eng::Ref<eng::GameObject> SoundButtonOn, SoundButtonOff;  // the sound switch's two looks
  eng::Ref<eng::GameObject> VButtonOn, VButtonOff;          // the vibration switch's two looks
  eng::Ref<eng::GameObject> ShapeButtonOn, ShapeButtonOff;  // the seat shapes switch's two looks
  eng::ClipRef ButtonSound, ButtonBackSound, OpenOptionsSound;
  eng::Ref<eng::AudioSource> Source;  // the object's own source when not set

  // Takes its sound source and shows each switch as OptionsIntro has it.
  void Awake() override;

  void OpenOption();
  void CloseOptionsPanel();
  void OffAllSound();
  void OnAllSound();
  void OffVibration();
  void OnVibration();
  void OffSeatShapes();
  void OnSeatShapes();

 private:
  void Play(const eng::ClipRef& clip);
  void SelectionHaptic();
  // Shows `on` and hides `off`.
  static void Swap(const eng::Ref<eng::GameObject>& on, const eng::Ref<eng::GameObject>& off);
};

}  // namespace pg
