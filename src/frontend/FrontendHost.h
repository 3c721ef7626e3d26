#pragma once
// What the front end asks of the host layer and the options: the distribution channel, the host's
// show mode, banners and interstitials, and the selection haptic. Private to the folder.

#include <string>

namespace pg {

struct FrontendHost {
  // The host's distribution channel name ("oppo", "xiaomi", ... or "").
  static std::string ApkChannel();
  // Asks the host for its show mode once; the answer is not used.
  static void AskShowMode();
  // The ad pacing's banner followed by a paced interstitial.
  static void ShowBannerAndInterstitial();
  static void HideBanner();
  // The button-press haptic, only while vibration is on ("VibrationCheck" 0).
  static void SelectionHaptic();
};

}  // namespace pg
