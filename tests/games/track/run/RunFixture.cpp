/*
 * Opens a run map in a headless game and drives its match through the runners' own trigger
 * handler. The constructor writes the settings to the store before it opens the scene, then steps
 * one frame before it looks up the controller. Finish and Remove share one path and differ just in
 * the tag the handler sees.
 */
#include "RunFixture.h"

#include <gtest/gtest.h>

namespace runtest {
using namespace eng;

RunRun::RunRun(const RunSettings& s, const std::string& scene, uint64_t seed)
    : run_(std::make_unique<pgtest::GameRun>(seed)) {
  auto& st = run_->store();
  st.SetInt("PlayerNumers", s.players);
  st.SetInt("NeedBot", s.needBot);
  st.SetInt("IsCups", s.cups);
  EXPECT_TRUE(run_->Open(scene));
  run_->Frames(1);
  controller_ = pg::MatchController::Current<pg::RunGameController>();
  EXPECT_NE(controller_, nullptr);
}

pg::PlayerScript* RunRun::Runner(int seat) const {
  GameObject* o = run_->world().FindPath("/" + std::string(pg::kSeatObjectNames[size_t(seat)]));
  if (!o || !o->activeInHierarchy() || o->destroyRequested()) return nullptr;
  return o->GetComponent<pg::PlayerScript>();
}

void RunRun::Touch(int seat, const char* tag) {
  pg::PlayerScript* r = Runner(seat);
  ASSERT_NE(r, nullptr) << "seat " << seat << " has no runner in the match";
  GameObject* o = run_->world().Create(std::string("Test") + tag);
  o->tag = tag;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  // Calling the handler directly needs no overlap or physics step, so two touches in a row fall in
  // the same frame.
  r->OnTriggerEnter2D(*box);
}

void RunRun::Finish(int seat) { Touch(seat, "FinishLine"); }
void RunRun::Remove(int seat) { Touch(seat, "Finish"); }

bool RunRun::Shown(const std::string& path) const {
  GameObject* o = run_->world().FindPath(path);
  return o && o->activeInHierarchy();
}

}  // namespace runtest
