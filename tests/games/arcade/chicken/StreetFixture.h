#pragma once
// A street-game scene opened headless, with the traffic stopped so that a test places its own cars,
// and shortcuts to walk a walker somewhere. Shared by the chicken and the bank tests.

#include "support/GameFixture.h"

#include "framework/framework.h"
#include "games/arcade/chicken/chicken.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace streettest {

class StreetRun {
 public:
  StreetRun(const std::string& scene, int players, int needBot, uint64_t seed = 1) : run_(seed) {
    run_.store().SetInt(pg::keys::PlayerNumers, players);
    run_.store().SetInt(pg::keys::NeedBot, needBot);
    ok_ = run_.Open(scene);
    run_.Frames(1);
  }

  bool ok() const { return ok_; }
  pgtest::GameRun& run() { return run_; }
  eng::World& world() { return run_.world(); }
  pg::StreetMatch& match() { return *pg::MatchController::Current<pg::StreetMatch>(); }

  // The walker playing `seat` (a person's or a bot's), or null.
  eng::GameObject* Walker(int seat) {
    for (auto& p : match().ActivePlayers)
      if (p && pg::SeatOfName(p->name) == seat) return p.get();
    return nullptr;
  }
  pg::ChikkenPlayer& W(int seat) { return *Walker(seat)->GetComponent<pg::ChikkenPlayer>(); }

  // No more cars: the lanes stop and the cars on the street go.
  void StopTraffic() {
    if (eng::GameObject* t = world().FindPath("/Traffic")) t->SetActive(false);
    for (eng::GameObject* c : world().FindGameObjectsWithTag("car")) world().Destroy(c);
    run_.Frames(1);
  }
  // Past the start signal.
  void Release() { run_.Seconds(1.3); }
  // Puts `o` at `at` now (its body follows before the next physics step).
  static void Place(eng::GameObject& o, eng::Vec2 at) { o.transform.SetPosition({at, o.transform.position().z}); }
  // A car of the scene's traffic, made from `prefab` at `at` driving along `heading` degrees (0 = up).
  eng::GameObject* Car(const std::string& prefab, eng::Vec2 at, float heading) {
    std::vector<std::string> errors;
    eng::Prefab p{run_.engine().assets().LoadPrefab(prefab, errors)};
    return world().Instantiate(p, {at, 0}, eng::Quat::AboutZ(heading));
  }
  int Count(const std::string& tag) {
    int n = 0;
    for (eng::GameObject* o : world().FindGameObjectsWithTag(tag)) n += !o->destroyRequested();
    return n;
  }
  // The nearest field chicken (or bag) to `at`, or null.
  eng::GameObject* NearestLoad(eng::Vec2 at) {
    eng::GameObject* best = nullptr;
    for (eng::GameObject* o : world().FindGameObjectsWithTag("Chikken"))
      if (!o->destroyRequested() &&
          (!best || eng::Vec2::Distance(o->transform.position().xy(), at) <
                        eng::Vec2::Distance(best->transform.position().xy(), at)))
        best = o;
    return best;
  }
  // Walks the seat's walker onto the nearest load and gives it a few steps to take it.
  void PickUp(int seat) {
    eng::GameObject& w = *Walker(seat);
    eng::GameObject* load = NearestLoad(w.transform.position().xy());
    ASSERT_NE(load, nullptr);
    Place(w, load->transform.position().xy());
    run_.Frames(3);
  }
  // The home that scores for `seat`.
  eng::GameObject& Home(int seat) { return *match().HomeObject[size_t(seat)].get(); }

 private:
  pgtest::GameRun run_;
  bool ok_ = false;
};

}  // namespace streettest
