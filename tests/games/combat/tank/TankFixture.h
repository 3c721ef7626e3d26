#pragma once
// A tank scene opened headless with chosen seats, and shortcuts for the tank tests of the battle,
// the deathmatch and the flag game: find a tank, place it, press its seat's button, fire a shot.

#include "support/GameFixture.h"

#include "framework/framework.h"
#include "games/combat/tank/tank.h"

#include <memory>
#include <string>
#include <vector>

namespace tanktest {

struct Seats {
  int players = 4;
  int needBot = 0;
  int cups = 0;
};

// An open test arena: the closed border and corners, one wall block at the right (cells 26-27 of
// rows 7-10: x 6.0 to 7.2, y -1.2 to 1.2) and nothing else, with starts facing each other along y = 0.
inline std::string OpenArenaScene(const std::string& group = "TankScene", const std::string& extra = "") {
  std::string rows;
  for (int r = 0; r < 18; ++r) {
    std::string row(32, '.');
    if (r >= 7 && r <= 10) row[26] = row[27] = '#';
    rows += std::string(r ? "," : "") + "\"" + row + "\"";
  }
  std::string starts = R"({"name": "Starts", "children": [
      {"name": "Red", "position": [-4, 0], "rotation": 0}, {"name": "Blue", "position": [4, 0], "rotation": 180},
      {"name": "Green", "position": [-4, 3], "rotation": 0}, {"name": "Yellow", "position": [4, -3], "rotation": 180}]})";
  std::string spawns = R"({"name": "Spawns", "children": [
      {"template": "DeathmatchSpawn", "name": "Red", "position": [-4, 0], "rotation": 0},
      {"template": "DeathmatchSpawn", "name": "Blue", "position": [4, 0], "rotation": 180},
      {"template": "DeathmatchSpawn", "name": "Green", "position": [-4, 3], "rotation": 0},
      {"template": "DeathmatchSpawn", "name": "Yellow", "position": [4, -3], "rotation": 180}]})";
  std::string plane = R"({"name": "PlaneRoute", "children": [
      {"name": "Start1", "position": [-11, 2.1], "rotation": 0}, {"name": "Start2", "position": [11, -2.1], "rotation": 180},
      {"name": "Drop1", "tag": "SpawnPos", "layer": "Effector", "position": [-2, 2.1],
       "components": [{"type": "BoxCollider2D", "size": [0.2, 1.2], "isTrigger": true}]}]})";
  std::string objects =
      "{\"template\": \"" + group + "\", \"with\": {\"Arena/TankArena\": {\"Layout\": [" + rows + "]}}}";
  if (group == "TankScene") objects += "," + starts + "," + plane;
  if (group == "DeathmatchScene") objects += "," + spawns;
  if (!extra.empty()) objects += "," + extra;
  return "{\"scene\": \"TankTest\", \"objects\": [" + objects + "]}";
}

class TankRun {
 public:
  // Opens `scene`, or the open test arena when it is "TankTest".
  explicit TankRun(const Seats& s, const std::string& scene = "TankTest", uint64_t seed = 3,
                   const std::string& json = "") {
    run_ = std::make_unique<pgtest::GameRun>(seed);
    auto& st = run_->store();
    st.SetInt(pg::keys::PlayerNumers, s.players);
    st.SetInt(pg::keys::NeedBot, s.needBot);
    st.SetInt(pg::keys::IsCups, s.cups);
    if (scene == "TankTest") run_->AddScene("TankTest", json.empty() ? OpenArenaScene() : json);
    opened_ = run_->Open(scene);
    if (opened_) run_->Frames(1);
  }

  bool opened() const { return opened_; }
  pgtest::GameRun& run() { return *run_; }
  eng::World& world() { return run_->world(); }
  template <class T = pg::MatchController>
  T* controller() {
    return pg::MatchController::Current<T>();
  }
  // The person's tank of a seat ("/PlayerRed"), or a bot ("/Bots/PlayerBlue").
  eng::GameObject* Tank(const std::string& path) { return run_->Find(path); }
  pg::TankBase* Base(const std::string& path) {
    eng::GameObject* o = Tank(path);
    return o ? o->GetComponent<pg::TankBase>() : nullptr;
  }
  void Place(const std::string& path, eng::Vec2 at, float degrees) {
    eng::GameObject* o = Tank(path);
    o->transform.SetPosition({at, 0});
    o->transform.SetRotation(eng::Quat::AboutZ(degrees));
  }
  // Past the start signal (1.2 s).
  void Release() { run_->Seconds(1.3); }
  void Hold(int seat, bool held) { run_->engine().input().SetScriptedSeat(seat, held, std::nullopt); }
  // A shot of `prefab` named as `shooter`'s, at `at` flying along `degrees`.
  eng::GameObject* Shoot(const std::string& prefab, const std::string& shooter, eng::Vec2 at, float degrees) {
    std::vector<std::string> errors;
    auto d = run_->engine().assets().LoadPrefab(prefab, errors);
    if (!d) return nullptr;
    eng::GameObject* s = world().Instantiate(eng::Prefab{d}, {at, 0}, eng::Quat::AboutZ(degrees));
    if (s) s->name = shooter;
    return s;
  }
  // Objects of the scene whose name is `name` (shots, wrecks, explosions, craters).
  int Count(const std::string& name) {
    int n = 0;
    for (eng::GameObject* o : world().Objects())
      if (o && !o->destroyRequested() && o->name == name) ++n;
    return n;
  }
  int Played(const std::string& clip) {
    int n = 0;
    for (auto& p : run_->engine().audio().Played()) n += p.clip == clip;
    return n;
  }

 private:
  std::unique_ptr<pgtest::GameRun> run_;
  bool opened_ = false;
};

}  // namespace tanktest
