/*
 * Carries the game's requests to the host object and the host's video answers back to the waiting
 * callbacks. Requests pass through Send, which turns exceptions into failed results, and mostly
 * through Guarded, which also logs failures; the Query methods add a fallback value. ShowVideo
 * stores a pair of callbacks that ReceiveFromHost later fires by method name. One instance
 * survives scene loads, while the chosen host is kept apart from it.
 */
#include "SDKManager.h"

#include "DesktopHost.h"

#include <cctype>
#include <charconv>

namespace pg {
namespace {
SDKManager* g_instance = nullptr;
// Held outside the instance, so a host set before the first bridge wakes is still picked up by its
// InitSDK.
HostObject g_host;

}  // namespace

SDKManager* SDKManager::Instance() { return g_instance; }

void SDKManager::UseHost(HostObject host) {
  g_host = std::move(host);
  // A live bridge holds its own pointer to the old host and must fetch the new one.
  if (g_instance) g_instance->InitSDK();
}

HostObject SDKManager::Host() {
  // Without a host set by UseHost, the desktop one is made on first need and then shared.
  if (!g_host) g_host = std::make_shared<DesktopHost>();
  return g_host;
}

bool SDKManager::ReceiveFromHost(std::string_view object, std::string_view method, const std::string& id) {
  SDKManager* s = g_instance;
  // The host addresses the bridge by its object's name, so renaming that object in the scene cuts
  // off the video answers.
  if (!s || s->gameObject().name != object) {
    DebugLog("host message " + std::string(method) + " for \"" + std::string(object) + "\": no such bridge object");
    return false;
  }
  if (method == "OnShowVideoSuccessed")
    s->OnShowVideoSuccessed(id);
  else if (method == "OnShowVideoFailed")
    s->OnShowVideoFailed(id);
  else {
    DebugLog("host message " + std::string(method) + ": the bridge has no such method");
    return false;
  }
  // True means the message reached a handler, even if no callback was waiting.
  return true;
}

void SDKManager::DebugLog(std::string_view line) { eng::Log::Topic("host", line); }

void SDKManager::Awake() {
  if (!eng::KeepAcrossScenes(*this, g_instance)) {
    // Keeps a rejected copy from handling the quit key in Update as well, should it still get a
    // frame.
    duplicate_ = true;
    return;
  }
  InitSDK();
}

void SDKManager::OnDestroy() {
  // A rejected copy is destroyed too and must leave the survivor's pointer alone.
  if (g_instance == this) g_instance = nullptr;
}

void SDKManager::Update() {
  if (duplicate_) return;
  eng::Engine* e = eng::Engine::Current();
  if (!e) return;
  const eng::InputSystem& in = e->input();
  if (!in.KeyPressed(SDL_SCANCODE_ESCAPE) && !in.KeyPressed(SDL_SCANCODE_AC_BACK)) return;
  if (isAndroid)
    Guarded("quit", {});
  else
    DebugLog("quit");
}

void SDKManager::InitSDK() { currActivity = Host(); }

// Reports failure to the caller without logging it. Exceptions stop here, so callers have only the
// result to examine.
HostResult SDKManager::Send(std::string_view method, std::vector<HostArg> args) {
  if (!currActivity) return HostResult::Fail("no host activity");
  try {
    return currActivity->Call(method, std::move(args));
  } catch (const std::exception& ex) {
    return HostResult::Fail(ex.what());
  } catch (...) {
    return HostResult::Fail("unknown error");
  }
}

HostResult SDKManager::Guarded(std::string_view method, std::vector<HostArg> args) {
  HostResult r = Send(method, std::move(args));
  if (!r.ok) DebugLog(std::string(method) + " failed: " + r.error);
  return r;
}

bool SDKManager::QueryBool(std::string_view method, bool fallback) {
  HostResult r = Guarded(method, {});
  if (!r.ok) return fallback;
  // A call can succeed and yet carry another kind of value or none; that is logged and answered
  // with the fallback too.
  if (const bool* b = std::get_if<bool>(&r.value)) return *b;
  DebugLog(std::string(method) + " failed: the host did not answer with a bool");
  return fallback;
}

std::string SDKManager::QueryString(std::string_view method, std::string_view fallback) {
  HostResult r = Guarded(method, {});
  if (!r.ok) return std::string(fallback);
  if (const std::string* s = std::get_if<std::string>(&r.value)) return *s;
  DebugLog(std::string(method) + " failed: the host did not answer with a string");
  return std::string(fallback);
}

// Accepts surrounding spaces and a leading plus, which from_chars itself rejects: " +7 " gives 7.
std::optional<int> SDKManager::ParseId(std::string_view method, std::string_view id) {
  std::string_view t = id;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The error code catches text without digits and overflow such as "3000000000"; the end pointer
  // catches leftovers, as in "12a".
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
    DebugLog(std::string(method) + " failed: ad id \"" + std::string(id) + "\" is not a 32-bit number");
    return std::nullopt;
  }
  return v;
}

// Off Android the host is not even asked.
bool SDKManager::GetSwitch() { return isAndroid && QueryBool("isShowAdButton", false); }

void SDKManager::ShowVideo(const std::string& id, AD_CALLBACK on_successed, AD_CALLBACK on_failed) {
  if (!GetSwitch()) {
    // No ads here: the player gets the reward without one.
    if (on_successed) on_successed(id);
    return;
  }
  std::optional<int> n = ParseId("showRewardVideoAd", id);
  if (!n) return;
  // Stored before the request goes out, so an answer that arrives during the call already finds
  // them.
  ON_VIDEO_SUCCESSED = std::move(on_successed);
  ON_VIDEO_FAILED = std::move(on_failed);
  if (!Guarded("showRewardVideoAd", {*n}).ok) {
    // No answer will come for a request the host refused, so the caller hears of it now.
    OnShowVideoFailed(id);
  }
}

void SDKManager::OnShowVideoSuccessed(const std::string& id) {
  // Cleared before running: the callback may well ask for the next video.
  AD_CALLBACK run = std::move(ON_VIDEO_SUCCESSED);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  ON_VIDEO_SUCCESSED = nullptr;
  // One answer settles the request: the opposite callback goes too, and a second answer finds
  // nothing to run.
  ON_VIDEO_FAILED = nullptr;
  if (run) run(id);
}

void SDKManager::OnShowVideoFailed(const std::string& id) {
  // Taken out before the members are cleared, for the same reason as on success: the callback may
  // start a new request.
  AD_CALLBACK run = std::move(ON_VIDEO_FAILED);
  ON_VIDEO_SUCCESSED = nullptr;
  ON_VIDEO_FAILED = nullptr;
  if (run) run(id);
}

void SDKManager::ShowPage(const std::string& id) {
  if (!isAndroid) return;
  // An id that is not a number has already been logged by ParseId, and no request is sent.
  if (std::optional<int> n = ParseId("showInterstitialAd", id)) Guarded("showInterstitialAd", {*n});
}

void SDKManager::ShowPage() {
  if (isAndroid) Guarded("showInterstitialAd", {1});
}

void SDKManager::ShowPage2() {
  if (isAndroid) Guarded("showInterstitialAd", {2});
}

void SDKManager::ShowBanner() {
  if (isAndroid) {
    // Any banner still up is closed before the new one is requested.
    Guarded("closeBannerAd", {});
    Guarded("showBannerAd", {std::string("BOTTOM")});
  }
  DebugLog("展示banner");
}

void SDKManager::CloseBanner() {
  if (isAndroid) Guarded("closeBannerAd", {});
  DebugLog("关闭banner");
}

// The calls from here on do not test isAndroid, so a desktop host receives them too and answers
// from its table.
void SDKManager::OnRenderMain() { Guarded("onRenderMain", {}); }
std::string SDKManager::IsShowMode() { return QueryString("isShowMode", kShowModeDefault); }
std::string SDKManager::IsShowModeGame() { return QueryString("isShowModeGame", kShowModeGameDefault); }
std::string SDKManager::IsShowModeGameName() { return QueryString("isShowModeGameName", kShowModeGameNameDefault); }
void SDKManager::ShowMoreGame() { Guarded("showMoreGame", {}); }
bool SDKManager::IsShowMoreGame() { return QueryBool("isShowMoreGame", false); }
void SDKManager::ShowPrivacyPolicy() { Guarded("showPrivacyPolicy", {}); }
bool SDKManager::IsShowPrivacyPolicy() { return QueryBool("isShowPrivacyPolicy", false); }
bool SDKManager::IsShowFeedback() { return QueryBool("isShowFeedback", false); }
// Uses Send, not Guarded, because the caller gets the reason itself.
HostResult SDKManager::ShowFeedback() { return Send("showFeedback", {}); }

void SDKManager::OnEventAnalytics(const std::string& key, const std::string& value) {
  Guarded("onEventAnalytics", {key, value});
}

void SDKManager::Vibrate(int milliseconds) { Guarded("vibrateShort", {milliseconds}); }

HostResult SDKManager::CancelVirate() {
  HostResult svc = Send("getSystemService", {std::string("vibrator")});
  if (!svc.ok) return svc;
  // Points into svc, which also keeps the service object alive until the call below returns.
  const HostObject* vibrator = std::get_if<HostObject>(&svc.value);
  // Covers both an answer of another type and a null object.
  if (!vibrator || !*vibrator) return HostResult::Fail("getSystemService(\"vibrator\") gave no object");
  // This call goes to the service object and not to currActivity, so Send cannot make it and the
  // exception handling is repeated.
  try {
    return (*vibrator)->Call("cancel", {});
  } catch (const std::exception& ex) {
    return HostResult::Fail(ex.what());
  } catch (...) {
    return HostResult::Fail("unknown error");
  }
}

void SDKManager::ShowFloatIconAd() { Guarded("showFloatIconAd", {}); }
void SDKManager::CloseFloatIconAd() { Guarded("closeFloatIconAd", {}); }
std::string SDKManager::GetSDKConfig() { return QueryString("getSDKConf", ""); }
void SDKManager::ShowDefaultBannerAd() { Guarded("showDefaultBannerAd", {}); }
void SDKManager::ShowNativeBannerAd() { Guarded("showNativeBannerAd", {}); }
std::string SDKManager::GetAPKChannel() { return QueryString("getApkChannel", ""); }

// ShowPage is overloaded, so the cast picks the version without arguments.
void SDKManager::Register(eng::Module& m) {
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
}

}  // namespace pg
