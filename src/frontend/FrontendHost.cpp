#include "FrontendHost.h"

#include "OptionsIntro.h"

#include "engine/engine.h"
#include "framework/framework.h"
#include "host/host.h"

namespace pg {

std::string FrontendHost::ApkChannel() {
  if (AdsControl* ads = AdsControl::Instance()) return ads->GetAPKChannel();
  return ADHelper::GetAPKChannel();
}

void FrontendHost::AskShowMode() { (void)ADHelper::IsShowMode(); }

// The match hooks reach the same ad pacing; they also cover runs without the persistent objects.
void FrontendHost::ShowBannerAndInterstitial() { GameServices::ShowBannerAndInterstitial(); }

void FrontendHost::HideBanner() { GameServices::HideBanner(); }

void FrontendHost::SelectionHaptic() {
  OptionsIntro* o = OptionsIntro::Instance();
  int vibration = o ? o->VibrationCheck : eng::PlayerPrefs::GetInt(keys::VibrationCheck);
  if (vibration == 0) GameServices::TriggerSelection();
}

}  // namespace pg
