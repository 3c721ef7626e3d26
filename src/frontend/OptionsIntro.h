#pragma once
// The player's sound and vibration choices for the whole run: read from the settings store when
// it wakes (applying the sound choice to the mixer at once), kept across scene loads, and the two
// haptic requests the rest of the game makes. A later copy removes itself.

#include "engine/engine.h"

namespace pg {

class OptionsIntro : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // Haptic lengths asked of the host, in milliseconds.
  static constexpr int kVibrateMs = 60;
  static constexpr int kSelectionMs = 20;

  // The live options, or null before the first one woke (and after it is gone).
  static OptionsIntro* Instance();

  int AudioCheck = 0;      // 0 sound on, 1 all sound muted; mirrors "AudioCheck"
  int VibrationCheck = 0;  // 0 vibration on, 1 off; mirrors "VibrationCheck"
  int SeatShapesOff = 0;   // 0 the seats' shapes show, 1 hidden; mirrors "SeatShapesOff"

  // The live one also fills the empty match hooks of GameServices (banner, interstitial, haptics)
  // and takes its own out again when it goes; hooks installed by others stay as they are.
  void Awake() override;
  void OnDestroy() override;

  void OffAllSound();
  void OnAllSound();
  void OffVibration();
  // Also gives one selection haptic.
  void OnVibration();
  // The seats' shapes on their characters, controls, labels and scoreboards.
  void OffSeatShapes();
  void OnSeatShapes();
  // A game event's haptic (a fall, a hit). Callers ask only while VibrationCheck is 0.
  virtual void TriggerVibrate();
  // A button's haptic. Callers ask only while VibrationCheck is 0.
  virtual void TriggerSelection();

 private:
  bool duplicate_ = false;
};

}  // namespace pg
