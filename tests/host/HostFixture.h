#pragma once
// A world with one live bridge attached to a recording host. Android-only calls are on unless a
// test turns them off; everything the bridge changes globally is put back afterwards.

#include "RecordingHost.h"

#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace pgtest {

class HostFixture : public eng::test::EngineFixture {
 protected:
  HostFixture() {
    pg::SDKManager::isAndroid = true;
    pg::ADHelper::VibrateEnabled = true;
    pg::SDKManager::UseHost(host);
    sdk = Spawn<pg::SDKManager>("HostServices");
  }
  ~HostFixture() override {
    world.Clear(false);
    pg::SDKManager::UseHost(nullptr);
    pg::SDKManager::isAndroid = pg::SDKManager::kBuiltForAndroid;
    pg::ADHelper::VibrateEnabled = true;
    eng::PlayerPrefs::Use(nullptr);
  }

  std::vector<std::string>& calls() { return *host->calls; }
  // The calls made by `f`, and only those.
  template <class F>
  std::vector<std::string> CallsOf(F&& f) {
    calls().clear();
    f();
    return calls();
  }
  // What `f` writes to the "host" log topic.
  template <class F>
  std::string HostLogOf(F&& f) {
    eng::Log::Enable("host");
    ::testing::internal::CaptureStderr();
    f();
    return ::testing::internal::GetCapturedStderr();
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  pg::SDKManager* sdk = nullptr;
};

using Calls = std::vector<std::string>;

}  // namespace pgtest
