/*
 * Checks the order in which behaviours are woken, started, updated and switched off. Probes write
 * a line such as A.Update to a shared trace for each phase, and the tests compare that trace or
 * positions in it. Awake and OnEnable run inside the call that creates or activates an object,
 * whereas Start waits for a frame and comes before the object's first Update. Clearing the trace
 * between steps leaves just the lines of the step being tested.
 */
#include "engine/EngineFixture.h"

namespace eng::test {
namespace {

using Lines = std::vector<std::string>;

// Leaves its line one frame after it was started, which shows where in a frame routines resume.
Routine NoteNextFrame(Probe* p) {
  co_await NextFrame();
  p->Note("Routine");
}

// Describes an object with one Probe whose fields are left at their defaults. The type is looked
// up by name, so Probe must be registered before this is called.
std::shared_ptr<ObjectDesc> ProbeDesc(const std::string& name) {
  auto d = std::make_shared<ObjectDesc>();
  d->name = name;
  d->components.push_back({TypeRegistry::Get().Find("Probe"), nlohmann::json::object()});
  return d;
}

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, OneFrameRunsEveryPhaseInOrder) {
  Probe* a = Spawn("A");
  a->onStart = [](Probe& p) {
    // The delay of 0.01 s is shorter than a frame of 1/60 s. Requested from Start in frame 1, the
    // call is due in frame 2.
    p.Invoke("Ping", 0.01f);
    p.StartCoroutine(NoteNextFrame(&p));
  };
  float fixedDt = 0, frameDt = 0;
  // Time::deltaTime is read inside both hooks, since the same variable holds the step time in
  // FixedUpdate and the frame time in Update.
  a->onFixedUpdate = [&](Probe&) { fixedDt = Time::deltaTime; };
  a->onUpdate = [&](Probe&) { frameDt = Time::deltaTime; };
  // These two lines come from Spawn itself; no frame has run yet.
  EXPECT_EQ(trace().lines, (Lines{"A.Awake", "A.OnEnable"}));
  trace().Clear();
  StepFrames(2);  // the first physics step falls in frame 2 (1/60 s frames, 0.02 s steps)
  EXPECT_EQ(trace().lines, (Lines{"A.Start", "A.Update", "A.LateUpdate", "A.FixedUpdate", "A.Update", "A.Ping",
                                  "A.Routine", "A.LateUpdate"}));
  EXPECT_FLOAT_EQ(fixedDt, 0.02f) << "inside a physics step, frame time is the step time";
  EXPECT_FLOAT_EQ(frameDt, 1.0f / 60.0f);
}

TEST_F(LifecycleTest, InstantiateWakesAtOnceAndStartsBeforeFirstUpdate) {
  auto desc = ProbeDesc("Clone");
  desc->children.push_back(ProbeDesc("Part"));
  Probe* spawner = Spawn("S");
  GameObject* clone = nullptr;
  spawner->onUpdate = [&](Probe& p) {
    if (Time::frameCount != 2) return;
    clone = World::Current()->Instantiate(Prefab{desc}, {1, 2, 0}, Quat::AboutZ(90));
    // This note falls after the Awake and OnEnable lines of the clone and its part, which proves
    // that Instantiate woke them before it returned.
    p.Note("spawned");
  };
  StepFrames(1);
  trace().Clear();
  StepFrames(1);
  ASSERT_NE(clone, nullptr);
  // Physics steps do not fall in every frame, so their lines are filtered out. The clone gets
  // neither Start nor Update in the frame that made it.
  EXPECT_EQ(trace().Without(".FixedUpdate"), (Lines{"S.Update", "Clone.Awake", "Clone.OnEnable", "Part.Awake",
                                                    "Part.OnEnable", "S.spawned", "S.LateUpdate"}));
  EXPECT_FLOAT_EQ(clone->transform.position().x, 1);
  EXPECT_FLOAT_EQ(clone->transform.position().y, 2);
  EXPECT_NEAR(clone->transform.angleZ(), 90, 1e-3);
  ASSERT_EQ(clone->transform.childCount(), 1);

  trace().Clear();
  StepFrames(1);
  Lines cloneLines;
  for (auto& l : trace().Without(".FixedUpdate"))
    if (l.starts_with("Clone.")) cloneLines.push_back(l);
  EXPECT_EQ(cloneLines, (Lines{"Clone.Start", "Clone.Update", "Clone.LateUpdate"}));
  // Pending starts run before the frame's updates, even before that of the older spawner.
  EXPECT_LT(trace().First("Part.Start"), trace().First("S.Update"));
}

TEST_F(LifecycleTest, ReactivationRunsOnEnableWithoutSecondAwake) {
  Probe* a = Spawn("A");
  StepFrames(2);
  a->gameObject().SetActive(false);
  EXPECT_TRUE(trace().Has("A.OnDisable"));
  EXPECT_FALSE(a->isActiveAndEnabled());
  trace().Clear();
  StepFrames(3);
  EXPECT_TRUE(trace().lines.empty()) << "an inactive object gets no updates";

  a->gameObject().SetActive(true);
  StepFrames(1);
  ASSERT_FALSE(trace().lines.empty());
  EXPECT_EQ(trace().lines.front(), "A.OnEnable");
  EXPECT_TRUE(trace().Has("A.Update"));
  EXPECT_FALSE(trace().Has("A.Awake"));
  // Start already ran in the first two frames, so reactivation must not repeat it.
  EXPECT_FALSE(trace().Has("A.Start"));
}

TEST_F(LifecycleTest, ParentDeactivationSilencesChildren) {
  Probe* parent = Spawn("P");
  Probe* child = Spawn("C", {}, &parent->gameObject());
  Probe* off = Spawn("Off", {}, &parent->gameObject());
  off->gameObject().SetActive(false);
  StepFrames(1);
  trace().Clear();

  parent->gameObject().SetActive(false);
  // The parent is told before its child. Off was already inactive and gets no second OnDisable.
  EXPECT_EQ(trace().lines, (Lines{"P.OnDisable", "C.OnDisable"}));
  // activeSelf is the object's own switch, while activeInHierarchy also needs the parents to be
  // on.
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  child->gameObject().SetActive(true);  // still under an inactive parent: nothing happens
  StepFrames(2);
  EXPECT_EQ(trace().lines, (Lines{"P.OnDisable", "C.OnDisable"}));

  trace().Clear();
  parent->gameObject().SetActive(true);
  EXPECT_EQ(trace().lines, (Lines{"P.OnEnable", "C.OnEnable"})) << "a child that is itself off stays off";
}

TEST_F(LifecycleTest, StartWaitsWhileInactive) {
  // Woken, then switched off before its first frame.
  Probe* early = Spawn("Early");
  early->gameObject().SetActive(false);
  // Never woken: built inactive.
  GameObject* o = world.Create("Late");
  o->SetActive(false);
  o->AddComponent<Probe>();
  EXPECT_FALSE(trace().Has("Late.Awake"));

  StepFrames(3);
  EXPECT_FALSE(trace().Has("Early.Start"));
  EXPECT_FALSE(trace().Has("Late.Awake"));

  early->gameObject().SetActive(true);
  o->SetActive(true);
  // Activation wakes the object within SetActive, before a frame is stepped.
  EXPECT_TRUE(trace().Has("Late.Awake"));
  StepFrames(2);
  for (std::string n : {"Early", "Late"}) {
    EXPECT_EQ(trace().Count(n + ".Start"), 1) << n;
    EXPECT_LT(trace().First(n + ".Start"), trace().First(n + ".Update")) << n;
  }
}

TEST_F(LifecycleTest, PhasesRunInCreationOrder) {
  // The names are out of alphabetical order, so sorting by name would show up as a failure.
  for (std::string n : {"C", "A", "B"}) Spawn(n);
  Probe* b = world.Find("B")->GetComponent<Probe>();
  // Reparenting does not change the order.
  b->transform().SetParent(&world.Find("C")->transform);
  StepFrames(2);
  EXPECT_EQ(trace().Of("C.Start").size(), 1u);
  Lines updates;
  for (auto& l : trace().lines)
    if (l.ends_with(".Update")) updates.push_back(l);
  EXPECT_EQ(updates, (Lines{"C.Update", "A.Update", "B.Update", "C.Update", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, StartsRunInCreationOrderWhateverTheActivationOrder) {
  GameObject* older = world.Create("Older");
  older->SetActive(false);
  older->AddComponent<Probe>();
  Probe* driver = Spawn("Driver");
  driver->onUpdate = [&](Probe&) {
    if (Time::frameCount != 2) return;
    // Newer is activated first but created last. Both wait for Start in the same batch, where
    // creation order must win.
    Spawn("Newer");
    older->SetActive(true);
  };
  StepFrames(3);
  int olderStart = trace().First("Older.Start"), newerStart = trace().First("Newer.Start");
  // Both lines have to be in the trace before their order means something.
  ASSERT_GE(olderStart, 0);
  ASSERT_GE(newerStart, 0);
  EXPECT_LT(olderStart, newerStart);
}

}  // namespace
}  // namespace eng::test
