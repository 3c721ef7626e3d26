/*
 * Checks coroutines: when they resume, which clock their waits follow, and what ends them. A
 * routine runs inside StartCoroutine up to its first co_await and is resumed by later frames. It
 * belongs to the probe it was started on, and stops when that object is deactivated or destroyed.
 * Traces and recorded frame numbers show how far a routine got.
 */
#include "engine/EngineFixture.h"

namespace eng::test {
namespace {

Routine WaitThenNote(Probe* p, bool realtime, double seconds) {
  p->Note("begin");
  if (realtime)
    co_await WaitRealtime(seconds);
  else
    co_await Wait(seconds);
  p->Note("end");
}

// Records four numbers: three in the loop and one after the last wait. The vector has to outlive
// the routine, which keeps a plain pointer to it.
Routine RecordFrames(std::vector<long>* frames) {
  for (int i = 0; i < 3; ++i) {
    frames->push_back(Time::frameCount);
    co_await NextFrame();
  }
  frames->push_back(Time::frameCount);
}

Routine TickForever(Probe* p) {
  for (;;) {
    p->Note("tick");
    co_await NextFrame();
  }
}

class RoutineTest : public EngineFixture {};

struct WaitCase {
  const char* name;
  bool realtime;
  float timeScale;
  double notYet, done;  // real seconds after the start; done < 0: never within notYet
};

TEST_F(RoutineTest, WaitsCountTheRightClock) {
  const WaitCase cases[] = {
      {"game time, normal speed", false, 1.0f, 0.45, 0.55}, {"game time, half speed", false, 0.5f, 0.95, 1.05},
      {"game time, paused", false, 0.0f, 3.0, -1},          {"real time, paused", true, 0.0f, 0.45, 0.55},
      {"real time, double speed", true, 2.0f, 0.45, 0.55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trace().Clear();
    Probe* p = Spawn("R");
    Time::timeScale = c.timeScale;
    p->StartCoroutine(WaitThenNote(p, c.realtime, 0.5));
    EXPECT_TRUE(trace().Has("R.begin")) << "a routine runs at once up to its first wait";
    StepSeconds(c.notYet);
    EXPECT_FALSE(trace().Has("R.end"));
    if (c.done > 0) {
      StepSeconds(c.done - c.notYet);
      EXPECT_TRUE(trace().Has("R.end"));
    }
    // The time scale is shared by the whole program, so it is reset before the next case. Removing
    // the probe keeps one R in the world at a time.
    Time::timeScale = 1;
    world.DestroyImmediate(&p->gameObject());
  }
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrame) {
  Probe* p = Spawn("R");
  StepFrames(1);
  std::vector<long> frames;
  p->StartCoroutine(RecordFrames(&frames));
  StepFrames(5);
  // The routine starts between frames 1 and 2, while frameCount is still 1.
  EXPECT_EQ(frames, (std::vector<long>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  Probe* a = Spawn("A");
  Probe* b = Spawn("B");
  a->StartCoroutine(TickForever(a));
  b->StartCoroutine(TickForever(b));
  StepFrames(3);
  // One tick comes from the start itself and three from the frames.
  EXPECT_EQ(trace().Count("A.tick"), 4);
  EXPECT_EQ(trace().Count("B.tick"), 4);

  a->gameObject().SetActive(false);
  world.Destroy(&b->gameObject());
  StepFrames(2);
  a->gameObject().SetActive(true);
  StepFrames(3);
  EXPECT_EQ(trace().Count("A.tick"), 4) << "reactivation does not bring a stopped routine back";
  EXPECT_EQ(trace().Count("B.tick"), 5) << "B lives, and ticks, until the end of the frame";

  // Started again on the active object, it runs.
  a->StartCoroutine(TickForever(a));
  StepFrames(1);
  // The start and the frame after it add two ticks to the earlier 4.
  EXPECT_EQ(trace().Count("A.tick"), 6);
}

}  // namespace
}  // namespace eng::test
