#pragma once
// The one place that talks to the host SDK. Every call goes by method name to the current host
// object; guarded calls log a failure to the "host" topic and return the operation's default.
// One instance lives across scene loads; a later copy removes itself.

#include "HostBridge.h"

#include "engine/engine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

// A rewarded-video callback; gets the ad id the host echoes.
using AD_CALLBACK = std::function<void(const std::string& id)>;

class SDKManager : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
#if defined(__ANDROID__)
  static constexpr bool kBuiltForAndroid = true;
#else
  static constexpr bool kBuiltForAndroid = false;
#endif
  // Whether the Android-only operations reach the host; starts as the build's platform. Tests
  // (and a port's start-up) may change it; read at each call.
  static inline bool isAndroid = kBuiltForAndroid;

  // What the queries answer when the host gives nothing usable.
  static constexpr std::string_view kShowModeDefault = "1";
  static constexpr std::string_view kShowModeGameDefault = "11";
  static constexpr std::string_view kShowModeGameNameDefault = "5";

  // The live bridge, or null before the first one woke (and after it is gone).
  static SDKManager* Instance();
  // The host that InitSDK attaches to; null selects the desktop host. Shared with the caller.
  static void UseHost(HostObject host);
  static HostObject Host();
  // The host's answers to a rewarded video, main thread only: `object` must be the bridge object's
  // name ("HostServices" from its template), `method` "OnShowVideoSuccessed" or "OnShowVideoFailed".
  // False (logged) when nothing took it.
  static bool ReceiveFromHost(std::string_view object, std::string_view method, const std::string& id);

  // The host object every call goes to (set by InitSDK; empty = every call fails).
  HostObject currActivity;
  // Pending callbacks of the rewarded video in flight, or empty.
  AD_CALLBACK ON_VIDEO_SUCCESSED;
  AD_CALLBACK ON_VIDEO_FAILED;

  void Awake() override;
  void Update() override;  // the back key
  void OnDestroy() override;

  // Attaches currActivity to the installed host.
  void InitSDK();
  // Whether rewarded videos show (Android only; false elsewhere).
  bool GetSwitch();
  // A rewarded video for ad id `id` (a decimal int); without the switch `on_successed` runs at once.
  void ShowVideo(const std::string& id, AD_CALLBACK on_successed, AD_CALLBACK on_failed);
  // Interstitial `id` (a decimal int); the overloads ask for ids 1 and 2. Android only.
  void ShowPage(const std::string& id);
  void ShowPage();
  void ShowPage2();
  // Bottom banner: closes any banner first so requests never stack. Android only; logs either way.
  void ShowBanner();
  void CloseBanner();
  void OnRenderMain();
  std::string IsShowMode();
  std::string IsShowModeGame();
  std::string IsShowModeGameName();
  void ShowMoreGame();
  bool IsShowMoreGame();
  void ShowPrivacyPolicy();
  bool IsShowPrivacyPolicy();
  bool IsShowFeedback();
  // Not guarded: the result says whether it worked.
  HostResult ShowFeedback();
  void OnEventAnalytics(const std::string& key, const std::string& value);
  void Vibrate(int milliseconds);
  // Not guarded: stops a vibration through the host's vibrator service; the result says whether it worked.
  HostResult CancelVirate();
  void ShowFloatIconAd();
  void CloseFloatIconAd();
  // The host's configuration as JSON text ("" when none).
  std::string GetSDKConfig();
  void ShowDefaultBannerAd();
  void ShowNativeBannerAd();
  // The distribution channel ("" when none).
  std::string GetAPKChannel();

  // The host's answers; each runs its own pending callback (if any) and clears both.
  void OnShowVideoSuccessed(const std::string& id);
  void OnShowVideoFailed(const std::string& id);

  // A line of the bridge's debug log (the "host" topic).
  static void DebugLog(std::string_view line);

 private:
  HostResult Send(std::string_view method, std::vector<HostArg> args);
  HostResult Guarded(std::string_view method, std::vector<HostArg> args);
  bool QueryBool(std::string_view method, bool fallback);
  std::string QueryString(std::string_view method, std::string_view fallback);
  // The id as a 32-bit int, or nullopt (logged for `method`).
  static std::optional<int> ParseId(std::string_view method, std::string_view id);
  bool duplicate_ = false;
};

}  // namespace pg
