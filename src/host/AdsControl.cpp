/*
 * Passes banner and interstitial requests to ADHelper and keeps the counter that decides which
 * interstitial id comes next.
 */
#include "AdsControl.h"

#include "ADHelper.h"

namespace pg {
namespace {
AdsControl* g_instance = nullptr;
}

AdsControl* AdsControl::Instance() { return g_instance; }

void AdsControl::Awake() { eng::KeepAcrossScenes(*this, g_instance); }

void AdsControl::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving instance.
  if (g_instance == this) g_instance = nullptr;
}

void AdsControl::ShowBanner() { ADHelper::ShowBanner(); }

void AdsControl::HideBanner() { ADHelper::CloseBanner(); }

void AdsControl::showAds() {
  int n = eng::PlayerPrefs::GetInt(kAdsCounterKey);
  // Stored counts 0 and 1 ask for id 2 and become 1 and 2; count 2 asks for id 1 and returns to 0.
  if (n > 1) {
    ADHelper::ShowInter("1", 0);
    eng::PlayerPrefs::SetInt(kAdsCounterKey, 0);
  } else {
    ADHelper::ShowInter("2", 0);
    eng::PlayerPrefs::SetInt(kAdsCounterKey, n + 1);
  }
}

std::string AdsControl::GetAPKChannel() { return ADHelper::GetAPKChannel(); }

void AdsControl::Register(eng::Module& m) {
  m.Type<AdsControl>("AdsControl")
      .Op("ShowBanner", &AdsControl::ShowBanner)
      .Op("HideBanner", &AdsControl::HideBanner)
      .Op("showAds", &AdsControl::showAds);
}

}  // namespace pg
