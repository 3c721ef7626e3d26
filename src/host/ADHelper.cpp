/*
 * Forwards static calls to the live SDKManager, which Bridge looks up afresh for each call and
 * reports in the log when absent. Queries then fall back to a default, and actions do nothing
 * except ShowVideo, which grants the reward. Delayed interstitials run as coroutines on the bridge
 * and look it up again after their wait.
 */
#include "ADHelper.h"

#include "SDKManager.h"

namespace pg {
namespace {

// Takes the id by value: the coroutine outlives the call that started it, so a reference could
// dangle by the time it resumes.
eng::Routine DelayedInter(std::string id, double realSeconds) {
  co_await eng::WaitRealtime(realSeconds);
  // Draws of 1 to 50 end here without a page, and the banner stays as it was; 51 to 98 go on.
  if (eng::Random::Range(1, 99) <= 50) co_return;
  if (SDKManager* s = SDKManager::Instance()) {
    s->CloseBanner();
    s->ShowPage(id);
  }
}

eng::Routine DelayedPage(double realSeconds) {
  co_await eng::WaitRealtime(realSeconds);
  if (SDKManager* s = SDKManager::Instance()) s->ShowPage();
}

// `op` only names the caller in the log line. The result may be null, so callers must test it.
SDKManager* Bridge(const char* op) {
  SDKManager* s = SDKManager::Instance();
  if (!s) SDKManager::DebugLog(std::string("ADHelper.") + op + ": no host bridge");
  return s;
}

}  // namespace

void ADHelper::ShowVideo(const std::string& id, std::function<void()> success) {
  ShowVideo(id, std::move(success), nullptr);
}

void ADHelper::ShowVideo(const std::string& id, std::function<void()> success, std::function<void()> fail) {
  SDKManager* s = Bridge("ShowVideo");
  if (!s) {
    // No bridge, no advertisement: the player still gets the reward.
    if (success) success();
    return;
  }
  // The bridge's callbacks receive the ad id, which callers here don't want, so both are wrapped
  // to drop it.
  s->ShowVideo(
      id,
      [success = std::move(success)](const std::string&) {
        // Calling an empty std::function throws, and either callback may be left out.
        if (success) success();
      },
      [fail = std::move(fail)](const std::string&) {
        if (fail) fail();
      });
}

void ADHelper::ShowBanner() {
  if (SDKManager* s = Bridge("ShowBanner")) s->ShowBanner();
}

void ADHelper::CloseBanner() {
  if (SDKManager* s = Bridge("CloseBanner")) s->CloseBanner();
}

void ADHelper::ShowInter(const std::string& id, float time) {
  SDKManager* s = Bridge("ShowInter");
  if (!s) return;
  // A time of 0 or less skips both the wait and the random draw; a time of 4 waits 2 seconds
  // first.
  if (time <= 0)
    s->ShowPage(id);
  else
    s->StartCoroutine(DelayedInter(id, double(time) * 0.5));
}

void ADHelper::ShowInter() {
  if (SDKManager* s = Bridge("ShowInter")) s->ShowPage();
}

void ADHelper::ShowInter(float time) {
  // Here the time is in milliseconds, unlike the overload with an id: 1500 waits 1.5 seconds.
  if (SDKManager* s = Bridge("ShowInter")) s->StartCoroutine(DelayedPage(double(time) * 0.001));
}

void ADHelper::Vibrate(int milliseconds) {
  // Tested before the bridge, so a switched-off vibration leaves no log line either.
  if (!VibrateEnabled) return;
  if (SDKManager* s = Bridge("Vibrate")) s->Vibrate(milliseconds);
}

void ADHelper::EventAnalytics(const std::string& key, const std::string& value) {
  if (SDKManager* s = Bridge("EventAnalytics")) s->OnEventAnalytics(key, value);
}

void ADHelper::GameAnalytics(GameAnalyticsType type, int level) {
  int n = static_cast<int>(type);
  // Numbers 1 to 5 are the level events; the A names start at 6 and ignore the level.
  if (n > 5) {
    EventAnalytics("node_count", GameAnalyticsTypeName(type));
    return;
  }
  std::string l = std::to_string(level);
  // Both tests look at the number, not the text, so a single digit gets two zeros: 7 becomes "07",
  // then "007", while 42 becomes "042". For level_over_count at level 42 the value is "0423".
  if (level <= 9) l = "0" + l;
  if (level <= 99) l = "0" + l;
  EventAnalytics(GameAnalyticsTypeName(type), l + std::to_string(n));
}

bool ADHelper::IsShowFeedback() {
  SDKManager* s = Bridge("IsShowFeedback");
  return s && s->IsShowFeedback();
}

bool ADHelper::ShowFeedback(std::string* error) {
  SDKManager* s = Bridge("ShowFeedback");
  // A missing bridge becomes an ordinary failed result, so one path below reports both cases.
  HostResult r = s ? s->ShowFeedback() : HostResult::Fail("no host bridge");
  if (!r.ok && error) *error = r.error;
  return r.ok;
}

void ADHelper::ShowFloatIcon() {
  if (SDKManager* s = Bridge("ShowFloatIcon")) s->ShowFloatIconAd();
}

void ADHelper::CloseFloatIcon() {
  if (SDKManager* s = Bridge("CloseFloatIcon")) s->CloseFloatIconAd();
}

void ADHelper::ShowDefaultBannerAd() {
  if (SDKManager* s = Bridge("ShowDefaultBannerAd")) {
    s->CloseBanner();
    s->ShowDefaultBannerAd();
  }
}

void ADHelper::ShowNativeBannerAd() {
  if (SDKManager* s = Bridge("ShowNativeBannerAd")) {
    s->CloseBanner();
    s->ShowNativeBannerAd();
  }
}

std::optional<nlohmann::json> ADHelper::GetSDKConfig(std::string* error) {
  SDKManager* s = Bridge("GetSDKConfig");
  // Empty text does not parse as JSON, so a missing bridge also ends in the catch below.
  std::string text = s ? s->GetSDKConfig() : std::string();
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& ex) {
    if (error) *error = text.empty() ? "the host gave no configuration" : std::string("configuration: ") + ex.what();
    return std::nullopt;
  }
}

std::string ADHelper::GetAPKChannel() {
  SDKManager* s = Bridge("GetAPKChannel");
  return s ? s->GetAPKChannel() : std::string();
}

void ADHelper::OnRenderMain() {
  if (SDKManager* s = Bridge("OnRenderMain")) s->OnRenderMain();
}

std::string ADHelper::IsShowMode() {
  SDKManager* s = Bridge("IsShowMode");
  // The same constants serve as the bridge's own fallbacks, so callers see one default either way.
  return s ? s->IsShowMode() : std::string(SDKManager::kShowModeDefault);
}

std::string ADHelper::IsShowModeGame() {
  SDKManager* s = Bridge("IsShowModeGame");
  return s ? s->IsShowModeGame() : std::string(SDKManager::kShowModeGameDefault);
}

std::string ADHelper::IsShowModeGameName() {
  SDKManager* s = Bridge("IsShowModeGameName");
  return s ? s->IsShowModeGameName() : std::string(SDKManager::kShowModeGameNameDefault);
}

bool ADHelper::IsShowPrivacyPolicy() {
  SDKManager* s = Bridge("IsShowPrivacyPolicy");
  return s && s->IsShowPrivacyPolicy();
}

void ADHelper::ShowPrivacyPolicy() {
  if (SDKManager* s = Bridge("ShowPrivacyPolicy")) s->ShowPrivacyPolicy();
}

bool ADHelper::IsShowMoreGame() {
  SDKManager* s = Bridge("IsShowMoreGame");
  return s && s->IsShowMoreGame();
}

void ADHelper::ShowMoreGame() {
  if (SDKManager* s = Bridge("ShowMoreGame")) s->ShowMoreGame();
}

}  // namespace pg
