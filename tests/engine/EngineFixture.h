#pragma once
// A small headless engine for tests: a world, its physics, the scene loader and the frame loop,
// stepped deterministically at 1/60 s. Probe is a behaviour that writes every hook it gets to one
// shared trace, so tests can check what ran and in which order.

#include "engine/sim/sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#ifndef PG_TEST_ASSET_DIR
#define PG_TEST_ASSET_DIR ""
#endif

namespace eng::test {

// Every hook of every Probe, as "Name.Hook" (contacts add ":Other").
struct Trace {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  int Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
  bool Has(const std::string& line) const { return Count(line) > 0; }
  // Position of the first such line, or -1.
  int First(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : int(it - lines.begin());
  }
  // The lines that start with prefix, in order.
  std::vector<std::string> Of(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // The lines that do not end with suffix (to leave out hooks whose count depends on step timing).
  std::vector<std::string> Without(const std::string& suffix) const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (!l.ends_with(suffix)) out.push_back(l);
    return out;
  }
  void Clear() { lines.clear(); }
};

inline Trace& TheTrace() {
  static Trace t;
  return t;
}

class Probe : public Behaviour {
 public:
  // Scene fields (registered as "Probe").
  float speed = 1;
  int count = 0;
  std::string label;
  Ref<GameObject> target;
  Prefab spawn;

  // Optional extra work inside a hook.
  std::function<void(Probe&)> onAwake, onStart, onUpdate, onFixedUpdate, onLateUpdate, onEnable, onDisable, onDestroy,
      onPing, onPong;
  std::function<void(Probe&, const std::string& other)> onContactEnter;

  int pings = 0, pongs = 0;

  void Awake() override { Hook("Awake", onAwake); }
  void OnEnable() override { Hook("OnEnable", onEnable); }
  void Start() override { Hook("Start", onStart); }
  void Update() override { Hook("Update", onUpdate); }
  void FixedUpdate() override { Hook("FixedUpdate", onFixedUpdate); }
  void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
  void OnDisable() override { Hook("OnDisable", onDisable); }
  void OnDestroy() override { Hook("OnDestroy", onDestroy); }
  void Ping() {
    ++pings;
    Hook("Ping", onPing);
  }
  void Pong() {
    ++pongs;
    Hook("Pong", onPong);
  }

  void OnCollisionEnter2D(const Collision2D& c) override {
    if (!entered) firstEnter = c;
    entered = true;
    Contact("CollisionEnter", c.gameObject->name);
  }
  void OnCollisionStay2D(const Collision2D& c) override { Contact("CollisionStay", c.gameObject->name); }
  void OnCollisionExit2D(const Collision2D& c) override { Contact("CollisionExit", c.gameObject->name); }
  void OnTriggerEnter2D(Collider2D& c) override { Contact("TriggerEnter", c.gameObject().name); }
  void OnTriggerStay2D(Collider2D& c) override { Contact("TriggerStay", c.gameObject().name); }
  void OnTriggerExit2D(Collider2D& c) override { Contact("TriggerExit", c.gameObject().name); }

  // The first solid contact this probe entered, kept for checks of points and normals.
  Collision2D firstEnter;
  bool entered = false;

  void Note(const std::string& what) { TheTrace().Add(name() + "." + what); }

 private:
  void Hook(const char* what, const std::function<void(Probe&)>& extra) {
    Note(what);
    if (extra) extra(*this);
  }
  void Contact(const char* what, const std::string& other) {
    Note(std::string(what) + ":" + other);
    if (std::string_view(what).ends_with("Enter") && onContactEnter) onContactEnter(*this, other);
  }
};

// A probe of its own class, so lookups by class still find the plain probe's types.
struct KeeperProbe : Probe {};
// A probe that every scene must aim: its target is required.
class NeedyProbe : public Probe {};

// Registers the physics types and the probe once per process.
inline void RegisterTestTypes() {
  static const bool done = [] {
    RegisterPhysicsTypes();
    auto& r = TypeRegistry::Get();
    auto fields = [](auto b) {
      return b.Field("speed", &Probe::speed)
          .Field("count", &Probe::count)
          .Field("label", &Probe::label)
          .Field("target", &Probe::target)
          .Field("spawn", &Probe::spawn)
          .Op("Ping", &Probe::Ping)
          .Op("Pong", &Probe::Pong);
    };
    fields(r.Register<Probe>("Probe"));
    // A stand-in that templates hold and scenes replace with a kind of it.
    fields(r.RegisterAbstract<Probe>("AbstractProbe"));
    fields(r.Register<Probe>("KindOfProbe")).Extends("AbstractProbe");
    // A probe that needs its target set and an object tagged "Goal" somewhere in its scene.
    fields(r.Register<KeeperProbe>("KeeperProbe")).SceneCheck([](const KeeperProbe& p, const World& w) {
      std::vector<std::string> problems;
      if (!p.target) problems.push_back("target: not set");
      bool goal = false;
      for (GameObject* o : w.Objects()) goal = goal || (o && o->CompareTag("Goal"));
      if (!goal) problems.push_back("target: no object tagged \"Goal\" in the scene");
      return problems;
    });
    fields(r.Register<NeedyProbe>("NeedyProbe")).Required({"target"});
    return true;
  }();
  (void)done;
}

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineFixture() : loader(PG_TEST_ASSET_DIR), scenes(world, loader), loop(world, physics, scenes) {
    RegisterTestTypes();
    Time::deltaTime = Time::unscaledDeltaTime = 0;
    Time::fixedDeltaTime = 0.02f;
    Time::time = Time::realtimeSinceStartup = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
    Time::inFixedStep = false;
    Random::InitState(1);
    Layers::SetNames({"Default", "Player", "Wall", "Ghost"});
    Layers::ResetCollisions();
    Log::SetQuiet(false);
    TheTrace().Clear();
    world.SetInstancer([this](World& w, const Prefab& p, GameObject* parent) {
      std::vector<std::string> errors;
      GameObject* o = loader.BuildObject(w, *p.desc, parent, errors);
      for (auto& e : errors) ADD_FAILURE() << e;
      return o;
    });
  }
  ~EngineFixture() override {
    // Tear the scene down while its physics still exists, so exit paths run like a scene change.
    world.Clear(false);
    Log::SetQuiet(false);
  }

  // A new active object at `position` with one behaviour of type T (Awake and OnEnable run now).
  template <class T = Probe>
  T* Spawn(const std::string& name, Vec2 position = {}, GameObject* parent = nullptr) {
    GameObject* o = world.Create(name, parent);
    o->transform.SetPosition({position.x, position.y, 0});
    return o->AddComponent<T>();
  }

  // Runs n headless frames; a failed scene load fails the test.
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i)
      if (!loop.Frame(kFrame)) ADD_FAILURE() << "frame failed: " << loop.loadError();
  }
  // Runs frames covering `seconds` of real time.
  void StepSeconds(double seconds) { StepFrames(int(std::lround(seconds * 60.0))); }

  Trace& trace() { return TheTrace(); }

  World world;
  PhysicsWorld physics;
  AssetLoader loader;
  SceneManager scenes;
  FrameLoop loop;
};

// Message checks: every needle must appear in the text.
inline ::testing::AssertionResult Mentions(const std::string& text, std::initializer_list<std::string> needles) {
  for (auto& n : needles)
    if (text.find(n) == std::string::npos)
      return ::testing::AssertionFailure() << "\"" << text << "\" does not mention \"" << n << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace eng::test
