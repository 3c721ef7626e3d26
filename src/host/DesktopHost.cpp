/*
 * Stands in for the platform's host layer with a table of method names, argument kinds and fixed
 * answers. Call logs the request, finds its row and checks the arguments, then either acts
 * (rumble, vibrator service, quit) or returns the row's answer. Rejections come back as failed
 * results with a reason.
 */
#include "DesktopHost.h"

#include "engine/engine.h"

#include <algorithm>
#include <array>

namespace pg {
namespace {

// What each host method takes ("i" int, "s" string, one letter per argument) and answers.
struct Method {
  std::string_view name;
  std::string_view args;
  enum Answer { Nothing, False, Text } answer;
  // Read only for Text answers; the other kinds leave it empty.
  std::string_view text;
};

// The size is part of the type, so it must grow with each added row: a spare row would be
// value-initialised with an empty name. A method that needs more than a fixed answer also needs a
// branch in Call.
constexpr std::array<Method, 25> kMethods{{
    {"isShowAdButton", "", Method::False, ""},
    {"showRewardVideoAd", "i", Method::Nothing, ""},
    {"showInterstitialAd", "i", Method::Nothing, ""},
    {"showBannerAd", "s", Method::Nothing, ""},
    {"closeBannerAd", "", Method::Nothing, ""},
    {"onRenderMain", "", Method::Nothing, ""},
    {"isShowMode", "", Method::Text, "1"},
    {"isShowModeGame", "", Method::Text, "11"},
    {"isShowModeGameName", "", Method::Text, "5"},
    {"showMoreGame", "", Method::Nothing, ""},
    {"isShowMoreGame", "", Method::False, ""},
    {"showPrivacyPolicy", "", Method::Nothing, ""},
    {"isShowPrivacyPolicy", "", Method::False, ""},
    {"isShowFeedback", "", Method::False, ""},
    {"showFeedback", "", Method::Nothing, ""},
    {"onEventAnalytics", "ss", Method::Nothing, ""},
    {"vibrateShort", "i", Method::Nothing, ""},
    {"getSystemService", "s", Method::Nothing, ""},
    {"showFloatIconAd", "", Method::Nothing, ""},
    {"closeFloatIconAd", "", Method::Nothing, ""},
    {"getSDKConf", "", Method::Text, ""},
    {"showDefaultBannerAd", "", Method::Nothing, ""},
    {"showNativeBannerAd", "", Method::Nothing, ""},
    {"getApkChannel", "", Method::Text, ""},
    {"quit", "", Method::Nothing, ""},
}};

// HostArg holds an int or a string, so "not an int" is enough to recognise a string. "ss" accepts
// two strings and rejects one string, or a string and an int.
bool ArgsMatch(std::string_view kinds, const std::vector<HostArg>& args) {
  if (kinds.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i)
    if ((kinds[i] == 'i') != std::holds_alternative<int>(args[i])) return false;
  return true;
}

// Words a row's kinds for the error message: "ss" reads "string, string".
std::string KindsText(std::string_view kinds) {
  if (kinds.empty()) return "no arguments";
  std::string out;
  for (char k : kinds) out += std::string(out.empty() ? "" : ", ") + (k == 'i' ? "int" : "string");
  return out;
}

void LogCall(std::string_view who, std::string_view method, const std::vector<HostArg>& args) {
  // The topic is tested first so that the text is not built when nobody logs it.
  if (eng::Log::Enabled("host")) eng::Log::Topic("host", std::string(who) + " " + DescribeHostCall(method, args));
}

// The vibrator service: "cancel" stops the gamepads' rumble.
class DesktopVibrator : public HostBridge {
 public:
  HostResult Call(std::string_view method, std::vector<HostArg> args) override {
    LogCall("desktop host: vibrator", method, args);
    if (method != "cancel") return HostResult::Fail("the vibrator has no method \"" + std::string(method) + "\"");
    if (!args.empty()) return HostResult::Fail("cancel takes no arguments");
    // Without a running engine there is nothing to stop, and the call still counts as done.
    if (eng::Engine* e = eng::Engine::Current()) e->input().Rumble(0, 0);
    return HostResult::Done();
  }
};

}  // namespace

HostResult DesktopHost::Call(std::string_view method, std::vector<HostArg> args) {
  LogCall("desktop host:", method, args);
  auto it = std::find_if(kMethods.begin(), kMethods.end(), [&](const Method& m) { return m.name == method; });
  if (it == kMethods.end()) return HostResult::Fail("no host method \"" + std::string(method) + "\"");
  // Checked ahead of the branches below, which read args[0] and its type without testing again.
  if (!ArgsMatch(it->args, args))
    return HostResult::Fail(std::string(method) + " takes " + KindsText(it->args) + ", got " +
                            DescribeHostCall(method, args));
  if (method == "vibrateShort") {
    int ms = std::get<int>(args[0]);
    // A negative value would wrap in the unsigned conversion below: -1 would become 4294967295.
    if (ms < 0) return HostResult::Fail("vibrateShort: negative duration " + std::to_string(ms));
    if (eng::Engine* e = eng::Engine::Current()) e->input().Rumble(uint32_t(ms));
    return HostResult::Done();
  }
  if (method == "getSystemService") {
    if (std::get<std::string>(args[0]) != "vibrator")
      return HostResult::Fail("no system service \"" + std::get<std::string>(args[0]) + "\"");
    // Each request makes a new vibrator object, kept alive by the caller's shared pointer. It
    // holds no state, so separate copies act alike.
    return HostResult::Of(HostObject(std::make_shared<DesktopVibrator>()));
  }
  if (method == "quit") {
    if (eng::Engine* e = eng::Engine::Current()) e->Quit();
    return HostResult::Done();
  }
  // The rest of the table needs no action: isShowModeGame, for one, answers "11".
  switch (it->answer) {
    case Method::False:
      return HostResult::Of(false);
    case Method::Text:
      return HostResult::Of(std::string(it->text));
    case Method::Nothing:
      break;
  }
  return HostResult::Done();
}

}  // namespace pg
