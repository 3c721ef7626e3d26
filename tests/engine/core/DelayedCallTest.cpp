/*
 * Checks calls that are requested by operation name and run later on the game clock. A probe
 * counts its pings and pongs, so a test requests a call, steps time and compares the counters,
 * while IsInvoking tells whether a request is still pending. Steps stop a little before or after a
 * due time, so frame rounding does not decide the result. The last test covers how a registered
 * type, and the operations it names, can be replaced while a behaviour of that type exists.
 */
#include "engine/EngineFixture.h"

namespace eng::test {
namespace {

class DelayedCallTest : public EngineFixture {};

TEST_F(DelayedCallTest, InvokeRunsTheNamedOperationAfterGameTime) {
  Probe* a = Spawn("A");
  a->Invoke("Ping", 0.5f);
  EXPECT_TRUE(a->IsInvoking("Ping"));
  EXPECT_FALSE(a->IsInvoking("Pong"));
  StepSeconds(0.45);
  EXPECT_EQ(a->pings, 0);
  StepSeconds(0.1);
  EXPECT_EQ(a->pings, 1);
  EXPECT_FALSE(a->IsInvoking());
  StepSeconds(1);
  EXPECT_EQ(a->pings, 1) << "a single call runs once";
}

TEST_F(DelayedCallTest, InvokeRepeatingUntilCancelled) {
  Probe* a = Spawn("A");
  a->InvokeRepeating("Ping", 0.1f, 0.25f);  // due at 0.1, 0.35, 0.6, 0.85, 1.1, ...
  StepSeconds(1.0);
  EXPECT_EQ(a->pings, 4);
  EXPECT_TRUE(a->IsInvoking("Ping"));
  a->CancelInvoke("Ping");
  EXPECT_FALSE(a->IsInvoking("Ping"));
  StepSeconds(1.0);
  EXPECT_EQ(a->pings, 4);

  a->InvokeRepeating("Ping", 0, 0.1f);
  a->Invoke("Pong", 0.5f);
  // Without a name, CancelInvoke drops the repeating Ping and the single Pong together. No frame
  // has run since the requests, so even the Ping with delay 0 has not fired and the sum stays at
  // the earlier 4.
  a->CancelInvoke();
  EXPECT_FALSE(a->IsInvoking());
  StepSeconds(1.0);
  EXPECT_EQ(a->pings + a->pongs, 4);
}

TEST_F(DelayedCallTest, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
  Probe* a = Spawn("A");
  Probe* b = Spawn("B");
  // Both due in the same frame; A's runs first (earlier request) and cancels B's.
  a->onPing = [&](Probe&) { b->CancelInvoke("Pong"); };
  a->Invoke("Ping", 0.1f);
  b->Invoke("Pong", 0.1f);
  StepSeconds(0.5);
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pongs, 0);
}

TEST_F(DelayedCallTest, CallsVanishWithTheirObject) {
  Probe* a = Spawn("A");
  a->Invoke("Ping", 0.2f);
  a->InvokeRepeating("Pong", 0.2f, 0.1f);
  world.Destroy(&a->gameObject());
  // Destroy takes effect at the end of a frame, so one frame must pass before the slot can be
  // reused.
  StepFrames(1);
  // A new probe may take the same slot, even the same memory; the old calls must not reach it.
  Probe* b = Spawn("B");
  EXPECT_FALSE(b->IsInvoking());
  StepSeconds(1);
  EXPECT_EQ(b->pings + b->pongs, 0);
  EXPECT_FALSE(trace().Has("A.Ping"));
  EXPECT_FALSE(trace().Has("B.Ping"));
}

TEST_F(DelayedCallTest, PausedTimeHoldsCalls) {
  Probe* a = Spawn("A");
  a->Invoke("Ping", 0.2f);
  Time::timeScale = 0;
  StepSeconds(2);
  EXPECT_EQ(a->pings, 0);
  Time::timeScale = 1;
  // None of the 0.2 s delay was used up during the pause, so the call comes due within these 0.25
  // s.
  StepSeconds(0.25);
  EXPECT_EQ(a->pings, 1);
}

TEST_F(DelayedCallTest, UnknownOperationIsRefusedWithAWarning) {
  Probe* a = Spawn("A");
  Log::SetQuiet(true);
  int warnings = Log::WarningCount();
  a->Invoke("Nope", 0.1f);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_FALSE(a->IsInvoking());
  // Call runs an operation immediately and returns whether the name was known.
  EXPECT_FALSE(a->Call("Nope"));
  EXPECT_TRUE(a->Call("Ping"));
  EXPECT_EQ(a->pings, 1);
}

class Echo : public Behaviour {
 public:
  int calls = 0;
  void Ring() { ++calls; }
};

TEST_F(DelayedCallTest, RegisteringATypeAgainKeepsItsBehavioursWorking) {
  // The same registration running again (a module's entry point called twice) starts afresh.
  auto registerEcho = [](bool chime) {
    auto b = TypeRegistry::Get().Register<Echo>("Echo").Op("Ring", &Echo::Ring);
    if (chime) b.Op("Chime", &Echo::Ring);
  };
  registerEcho(false);
  auto* echo = world.Create("E")->AddComponent<Echo>();
  ASSERT_NE(echo->type(), nullptr);
  // The existing object was made when Echo had no Chime. Invoking Chime works only if the object
  // now sees the new registration.
  registerEcho(true);
  EXPECT_EQ(echo->type(), TypeRegistry::Get().Find("Echo"));
  echo->Invoke("Chime", 0);
  StepFrames(1);
  EXPECT_EQ(echo->calls, 1);
  EXPECT_EQ(TypeRegistry::Get().Find("Echo")->ops.size(), 2u) << "the second registration replaces the first";
}

}  // namespace
}  // namespace eng::test
