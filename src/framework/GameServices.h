#pragma once
// What a match asks of the services around it: the ad pacing and haptics. The host layer installs
// the real ones; until then banners and interstitials are no-ops and haptics rumble the gamepads.

#include <functional>

namespace pg {

struct GameServices {
  // Game over: show the banner, then a paced interstitial.
  static inline std::function<void()> showBannerAndInterstitial;
  // A button changed the scene: hide the banner.
  static inline std::function<void()> hideBanner;
  // A game event wants a short vibration (only honoured while vibration is on).
  static inline std::function<void()> triggerVibrate;
  // A button press wants a very short vibration.
  static inline std::function<void()> triggerSelection;

  static void ShowBannerAndInterstitial();
  static void HideBanner();
  static void TriggerVibrate();
  static void TriggerSelection();
};

}  // namespace pg
