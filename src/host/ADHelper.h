#pragma once
// The static face of the host services: each call goes to SDKManager::Instance() (doing nothing,
// or answering the default, while there is none) with the few rules of its own below.

#include "GameAnalyticsType.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace pg {

class ADHelper {
 public:
  // Vibrate reaches the host only while this is true.
  static inline bool VibrateEnabled = true;

  // Rewarded video `id`: `success` runs when it was watched (or at once where there are no ads or no bridge);
  // `fail` when it failed.
  static void ShowVideo(const std::string& id, std::function<void()> success);
  static void ShowVideo(const std::string& id, std::function<void()> success, std::function<void()> fail);
  static void ShowBanner();
  static void CloseBanner();
  // Interstitial `id` now (time <= 0), or after time x 0.5 s of real time on 48 of 98 draws
  // (closing the banner first).
  static void ShowInter(const std::string& id, float time);
  // Interstitial 1 now.
  static void ShowInter();
  // Interstitial 1 after time x 0.001 s of real time.
  static void ShowInter(float time);
  static void Vibrate(int milliseconds);
  static void EventAnalytics(const std::string& key, const std::string& value);
  // One analytics event: A01..A12 as key "node_count" with the name as value; the level events with
  // the level as three digits followed by the event's number ("0072").
  static void GameAnalytics(GameAnalyticsType type, int level);
  static bool IsShowFeedback();
  // False with the host's reason in `error` (may be null) when it did not work.
  static bool ShowFeedback(std::string* error = nullptr);
  static void ShowFloatIcon();
  static void CloseFloatIcon();
  static void ShowDefaultBannerAd();
  static void ShowNativeBannerAd();
  // The host's configuration; nullopt with the reason in `error` (may be null) when it is not JSON.
  static std::optional<nlohmann::json> GetSDKConfig(std::string* error = nullptr);
  static std::string GetAPKChannel();
  static void OnRenderMain();
  static std::string IsShowMode();
  static std::string IsShowModeGame();
  static std::string IsShowModeGameName();
  static bool IsShowPrivacyPolicy();
  static void ShowPrivacyPolicy();
  static bool IsShowMoreGame();
  static void ShowMoreGame();
};

}  // namespace pg
