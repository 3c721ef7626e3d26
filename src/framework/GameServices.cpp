/*
 * Each call goes to the callback installed for it, if there is one; otherwise the ad calls only
 * write a log line and the haptic calls fall back to Rumble.
 */
#include "GameServices.h"

#include "Seats.h"

#include "engine/engine.h"

namespace pg {
namespace {
void Rumble(uint32_t ms) {
  // A stored value other than 0 turns this fallback rumble off.
  if (eng::PlayerPrefs::GetInt(keys::VibrationCheck) != 0) return;
  if (auto* e = eng::Engine::Current()) e->input().Rumble(ms);
}
}  // namespace

void GameServices::ShowBannerAndInterstitial() {
  if (showBannerAndInterstitial)
    showBannerAndInterstitial();
  else
    eng::Log::Topic("ads", "banner and interstitial asked for");
}
void GameServices::HideBanner() {
  if (hideBanner)
    hideBanner();
  else
    eng::Log::Topic("ads", "banner hidden");
}
void GameServices::TriggerVibrate() {
  if (triggerVibrate)
    triggerVibrate();
  else
    Rumble(60);
}
void GameServices::TriggerSelection() {
  if (triggerSelection)
    triggerSelection();
  else
    Rumble(20);
}

}  // namespace pg
