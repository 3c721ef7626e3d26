#pragma once
// The ads face the game calls: the bottom banner and the paced interstitial of each game over.
// One instance lives across scene loads; a later copy removes itself.

#include "engine/engine.h"

#include <string>

namespace pg {

class AdsControl : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // Settings key: interstitials of id 2 asked for since the last id 1 (0 when absent).
  static constexpr const char* kAdsCounterKey = "AdsCounter";

  // The live instance, or null before the first one woke (and after it is gone).
  static AdsControl* Instance();

  void Awake() override;
  void OnDestroy() override;

  void ShowBanner();
  void HideBanner();
  // One interstitial: id 2 twice, then id 1, the cycle kept in the settings store.
  void showAds();
  // The host's distribution channel ("" when it gives none).
  std::string GetAPKChannel();
};

}  // namespace pg
