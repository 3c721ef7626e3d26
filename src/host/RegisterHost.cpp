#include "host.h"

namespace pg {

void RegisterHostModule(eng::Module& m) {
  m.Type<SDKManager>("SDKManager")
      .Op("InitSDK", &SDKManager::InitSDK)
      .Op("ShowPage", static_cast<void (SDKManager::*)()>(&SDKManager::ShowPage))
      .Op("ShowPage2", &SDKManager::ShowPage2)
      .Op("ShowBanner", &SDKManager::ShowBanner)
      .Op("CloseBanner", &SDKManager::CloseBanner)
      .Op("OnRenderMain", &SDKManager::OnRenderMain)
      .Op("ShowMoreGame", &SDKManager::ShowMoreGame)
      .Op("ShowPrivacyPolicy", &SDKManager::ShowPrivacyPolicy)
      .Op("ShowFloatIconAd", &SDKManager::ShowFloatIconAd)
      .Op("CloseFloatIconAd", &SDKManager::CloseFloatIconAd);
  m.Type<AdsControl>("AdsControl")
      .Op("ShowBanner", &AdsControl::ShowBanner)
      .Op("HideBanner", &AdsControl::HideBanner)
      .Op("showAds", &AdsControl::showAds);
}

}  // namespace pg
