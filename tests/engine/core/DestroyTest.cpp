/*
 * Checks when a destroyed object really goes and what its references show before and after.
 * Destroy only marks the object; it keeps running until the end of the frame, when OnDisable and
 * OnDestroy are recorded and handles and Refs turn empty. The tests therefore step at least one
 * frame between the request and the checks, and read the order of events from the trace.
 */
#include "engine/EngineFixture.h"

namespace eng::test {
namespace {

class DestroyTest : public EngineFixture {};

TEST_F(DestroyTest, ObjectLivesUntilTheEndOfTheFrame) {
  Probe* a = Spawn("A");
  Probe* b = Spawn("B");
  Ref<Probe> ref(b);
  Handle h = b->gameObject().handle();
  bool seenDuringFrame = false;
  a->onUpdate = [&](Probe&) {
    // The hook runs in each frame, and this limits the request to the second one. A was spawned
    // first, so it asks before B's own Update has run.
    if (Time::frameCount != 2) return;
    World::Current()->Destroy(&b->gameObject());
    // In the middle of the frame, the handle and the Ref must still reach B although it is already
    // marked.
    seenDuringFrame = World::Current()->Get(h) != nullptr && bool(ref) && b->gameObject().destroyRequested();
  };
  StepFrames(1);
  trace().Clear();
  StepFrames(1);
  EXPECT_TRUE(seenDuringFrame);
  // B still runs the rest of the frame, then goes.
  EXPECT_TRUE(trace().Has("B.Update"));
  EXPECT_LT(trace().First("B.LateUpdate"), trace().First("B.OnDisable"));
  EXPECT_LT(trace().First("B.OnDisable"), trace().First("B.OnDestroy"));
  EXPECT_EQ(world.Get(h), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(world.Find("B"), nullptr);
}

TEST_F(DestroyTest, DestroyAfterSecondsOfGameTime) {
  Probe* a = Spawn("A");
  Ref<GameObject> ref(&a->gameObject());
  world.Destroy(&a->gameObject(), 0.5f);
  StepSeconds(0.45);
  EXPECT_TRUE(ref);
  Time::timeScale = 0;
  StepSeconds(1);
  EXPECT_TRUE(ref) << "a paused game holds the timer";
  Time::timeScale = 1;
  // Together with the 0.45 s before the pause this makes 0.55 s of game time, past the 0.5 s
  // delay.
  StepSeconds(0.1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(trace().Count("A.OnDestroy"), 1);
}

TEST_F(DestroyTest, DestroyedParentTakesItsChildren) {
  size_t before = world.ObjectCount();
  Probe* p = Spawn("P");
  Probe* c = Spawn("C", {}, &p->gameObject());
  Probe* g = Spawn("G", {}, &c->gameObject());
  // Never woken: gets no OnDisable or OnDestroy.
  GameObject* asleep = world.Create("Asleep", &p->gameObject());
  // Switching the object off before adding the probe keeps the probe from waking.
  asleep->SetActive(false);
  asleep->AddComponent<Probe>();
  Ref<GameObject> rc(&c->gameObject()), rg(&g->gameObject()), ra(asleep);
  StepFrames(1);
  trace().Clear();

  world.Destroy(&p->gameObject());
  StepFrames(1);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rg);
  EXPECT_FALSE(ra);
  EXPECT_EQ(world.ObjectCount(), before);
  EXPECT_EQ(trace().Count("G.OnDestroy"), 1);
  EXPECT_LT(trace().First("G.OnDestroy"), trace().First("C.OnDestroy")) << "children go first";
  EXPECT_LT(trace().First("C.OnDestroy"), trace().First("P.OnDestroy"));
  EXPECT_FALSE(trace().Has("Asleep.OnDestroy"));
  EXPECT_FALSE(trace().Has("Asleep.OnDisable"));
}

TEST_F(DestroyTest, HandleStaysEmptyWhenItsSlotIsReused) {
  Probe* a = Spawn("A");
  Handle old = a->gameObject().handle();
  Ref<Probe> ref(a);
  world.Destroy(&a->gameObject());
  StepFrames(1);
  Probe* b = Spawn("B");
  // Both handles share an index, so something besides the index has to tell them apart for the old
  // one to find nothing.
  EXPECT_EQ(b->gameObject().handle().index, old.index) << "the freed slot is taken again";
  EXPECT_EQ(world.Get(old), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Get(b->gameObject().handle()), &b->gameObject());
}

}  // namespace
}  // namespace eng::test
