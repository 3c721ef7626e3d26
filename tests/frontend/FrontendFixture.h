#pragma once
// Shared pieces of the front end's tests: a recorder of the services the menu calls (banner,
// interstitial, selection haptic) and a headless run of the real menu scene.

#include "GameFixture.h"

#include "framework/framework.h"
#include "frontend/frontend.h"
#include "host/host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pgtest {

// Counts the ad and haptic requests while it lives, then puts the installed hooks back.
class ServiceRecorder {
 public:
  int hideBanner = 0, bannerAndInterstitial = 0, selection = 0;
  ServiceRecorder()
      : hide_(pg::GameServices::hideBanner),
        show_(pg::GameServices::showBannerAndInterstitial),
        select_(pg::GameServices::triggerSelection) {
    pg::GameServices::hideBanner = [this] { ++hideBanner; };
    pg::GameServices::showBannerAndInterstitial = [this] { ++bannerAndInterstitial; };
    pg::GameServices::triggerSelection = [this] { ++selection; };
  }
  ~ServiceRecorder() {
    pg::GameServices::hideBanner = hide_;
    pg::GameServices::showBannerAndInterstitial = show_;
    pg::GameServices::triggerSelection = select_;
  }
  ServiceRecorder(const ServiceRecorder&) = delete;
  ServiceRecorder& operator=(const ServiceRecorder&) = delete;

 private:
  std::function<void()> hide_, show_, select_;
};

// A host that answers the distribution channel and records the names of the methods called.
class ChannelHost : public pg::HostBridge {
 public:
  explicit ChannelHost(std::string channel) : channel_(std::move(channel)) {}
  pg::HostResult Call(std::string_view method, std::vector<pg::HostArg>) override {
    calls.emplace_back(method);
    if (method == "getApkChannel") return pg::HostResult::Of(channel_);
    return pg::HostResult::Done();
  }
  std::vector<std::string> calls;

 private:
  std::string channel_;
};

// Installs a host for the runs made while it lives.
class UseHost {
 public:
  explicit UseHost(pg::HostObject host) { pg::SDKManager::UseHost(std::move(host)); }
  ~UseHost() { pg::SDKManager::UseHost(nullptr); }
  UseHost(const UseHost&) = delete;
  UseHost& operator=(const UseHost&) = delete;
};

// The menu scene, open and started.
class MenuRun {
 public:
  explicit MenuRun(const std::string& settings = ":memory:") : run_(1, settings) {}
  bool Open() {
    if (!run_.Open("menu")) return false;
    run_.Frames(1);
    run_.engine().audio().ClearPlayed();
    return menu() != nullptr;
  }
  GameRun& run() { return run_; }
  eng::SettingsStore& store() { return run_.store(); }
  pg::MenuController* menu() {
    eng::GameObject* cam = run_.Find("/Main Camera");
    return cam ? cam->GetComponent<pg::MenuController>() : nullptr;
  }
  // Whether the object at a path under /Canvas/Buttons (or an absolute path) is active itself.
  bool Shown(const std::string& path) {
    eng::GameObject* o = run_.Find(path[0] == '/' ? path : "/Canvas/Buttons/" + path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  }
  // Clip names played since the last call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (auto& p : run_.engine().audio().Played()) out.push_back(p.clip);
    run_.engine().audio().ClearPlayed();
    return out;
  }
  // Clicks a button by path, as the input script does.
  bool Click(const std::string& path) {
    std::string error;
    return run_.engine().ui().ClickPath(run_.world(), path[0] == '/' ? path : "/Canvas/Buttons/" + path, &error);
  }

 private:
  GameRun run_;
};

}  // namespace pgtest
