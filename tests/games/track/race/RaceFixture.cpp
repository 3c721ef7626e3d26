/*
 * Builds a race for the tests by storing the settings, opening the scene and stepping one frame
 * before looking up the controller. Cars are then looked up afresh by seat on each call, and laps
 * are fed to their drivers as trigger tags.
 */
#include "RaceFixture.h"

#include <gtest/gtest.h>

namespace racetest {
using namespace eng;

RaceRun::RaceRun(const RaceSettings& s, const std::string& scene, uint64_t seed)
    : run_(std::make_unique<pgtest::GameRun>(seed)) {
  auto& st = run_->store();
  st.SetInt("PlayerNumers", s.players);
  st.SetInt("NeedBot", s.needBot);
  st.SetInt("GameMode", s.mode);
  st.SetInt("IsCups", s.cups);
  EXPECT_TRUE(run_->Open(scene));
  run_->Frames(1);
  controller_ = pg::MatchController::Current<pg::RaceGameController>();
  EXPECT_NE(controller_, nullptr);
}

// A seat's car may exist under both parents, so inactive ones are passed over. One already marked
// for destruction counts as gone, which is how an eliminated seat gives null.
GameObject* RaceRun::Car(int seat) const {
  for (const char* parent : {"/Cars/", "/Bots/"}) {
    GameObject* o = run_->world().FindPath(std::string(parent) + std::string(pg::kSeatObjectNames[size_t(seat)]));
    if (o && o->activeInHierarchy() && !o->destroyRequested()) return o;
  }
  return nullptr;
}

pg::RaceDriver* RaceRun::Driver(int seat) const {
  GameObject* o = Car(seat);
  return o ? o->GetComponent<pg::RaceDriver>() : nullptr;
}

void RaceRun::CompleteLap(int seat) {
  pg::RaceDriver* d = Driver(seat);
  ASSERT_NE(d, nullptr) << "seat " << seat << " has no car in the race";
  for (const char* tag : {"Track1", "Track2", "Track3", "Finish"}) d->OnLapTrigger(tag);
}

bool RaceRun::Shown(const std::string& path) const {
  GameObject* o = run_->world().FindPath(path);
  return o && o->activeInHierarchy();
}

}  // namespace racetest
