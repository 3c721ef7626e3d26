// The runner: the flip, the dash, what removes it, and the bot's rays on a small course.
#include "RunFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

namespace {
using namespace eng;
using pg::PlayerScript;

// One runner on a short floor under a ceiling, with nothing else: the tests add what they need.
struct LoneRunner {
  pgtest::GameRun run;
  PlayerScript* r = nullptr;

  LoneRunner() {
    run.AddScene("RunTestCourse", R"({"objects": [
      {"name": "Floor", "tag": "Ground", "layer": "Ground", "position": [0, -4.2],
       "components": [{"type": "BoxCollider2D", "size": [60, 3.6]}]},
      {"name": "Ceiling", "tag": "Ground", "layer": "Ground", "position": [0, 4.2],
       "components": [{"type": "BoxCollider2D", "size": [60, 3.6]}]},
      {"template": "RunRunner", "name": "PlayerBlue", "active": true, "position": [0, -1.95]}]})");
    EXPECT_TRUE(run.Open("RunTestCourse"));
    r = run.Find("/PlayerBlue")->GetComponent<PlayerScript>();
    run.Seconds(0.5);  // settles on the floor
  }
  Rigidbody2D& body() { return *r->GetComponent<Rigidbody2D>(); }
  GameObject* Block(const char* tag, Vec2 at, Vec2 size, const char* layer = "Default") {
    GameObject* o = run.world().Create(std::string("Block") + tag);
    o->tag = tag;
    o->layer = Layers::NameToLayer(layer);
    o->transform.SetPosition({at, 0});
    o->AddComponent<BoxCollider2D>()->size = size;
    run.Frames(3);  // a physics step brings the collider into the world
    return o;
  }
  Vec2 at() const { return r->transform().position().xy(); }
};

TEST(RunnerFlip, TurnsGravityAndThePictureOverAndBackOnceLanded) {
  LoneRunner t;
  ASSERT_TRUE(t.r->IsGrounded);
  EXPECT_FLOAT_EQ(t.body().gravityScale, 2);
  t.r->PlayerButton();
  EXPECT_EQ(t.r->NumCount, 1);
  EXPECT_FLOAT_EQ(t.body().gravityScale, -2);
  EXPECT_LT(t.r->transform().localScale.y, 0) << "the picture is upside down";
  t.run.Seconds(0.3);
  EXPECT_FALSE(t.r->IsGrounded) << "more than 0.2 s after leaving the floor";
  t.r->PlayerButton();
  EXPECT_EQ(t.r->NumCount, 1) << "no flip in mid-air";
  t.run.Seconds(0.8);
  EXPECT_TRUE(t.r->IsGrounded);
  EXPECT_GT(t.at().y, 1.5f) << "standing on the ceiling";
  t.r->PlayerButton();
  EXPECT_EQ(t.r->NumCount, 0);
  EXPECT_FLOAT_EQ(t.body().gravityScale, 2);
  EXPECT_GT(t.r->transform().localScale.y, 0);
}

TEST(RunnerFlip, ABotIgnoresTheButton) {
  LoneRunner t;
  t.r->IsAIPlayer = true;
  t.r->PlayerButton();
  EXPECT_EQ(t.r->NumCount, 0);
}

TEST(RunnerDash, APadGivesNoGravityAndNoFlipThenStopsDead) {
  LoneRunner t;
  t.r->IsSMove = true;
  GameObject* pad = t.Block("SpeedUp", t.at(), {1, 1}, "Ignore Raycast");
  t.r->OnTriggerEnter2D(*pad->GetComponent<BoxCollider2D>());
  EXPECT_EQ(t.r->IsSpeedUp, 1);
  EXPECT_FLOAT_EQ(t.body().gravityScale, 0);
  t.r->PlayerButton();
  EXPECT_EQ(t.r->NumCount, 0) << "no flip during a dash";
  float x0 = t.at().x;
  t.run.Seconds(0.2);
  // A second pad on the way runs the dash on and keeps the gravity from before it.
  t.r->OnTriggerEnter2D(*pad->GetComponent<BoxCollider2D>());
  t.run.Seconds(0.3);
  EXPECT_EQ(t.r->IsSpeedUp, 1);
  t.run.Seconds(0.1);
  EXPECT_EQ(t.r->IsSpeedUp, 0);
  EXPECT_FLOAT_EQ(t.body().gravityScale, 2);
  EXPECT_GT(t.at().x - x0, 0.6f * 4.5f + 1.5f) << "the dash beats running";
}

TEST(RunnerOut, DeadlyContactsVibrateAndTriggersDoNot) {
  for (bool contact : {true, false}) {
    LoneRunner t;
    int vibrations = 0;
    auto saved = pg::GameServices::triggerVibrate;
    pg::GameServices::triggerVibrate = [&] { ++vibrations; };
    t.r->IsSMove = true;
    if (contact)
      t.Block("Track1", t.at() + Vec2{0.6f, 0}, {0.4f, 1.5f});
    else
      t.r->OnTriggerEnter2D(*t.Block("Finish", {20, 0}, {1, 1}, "Ignore Raycast")->GetComponent<BoxCollider2D>());
    t.run.Seconds(0.3);
    pg::GameServices::triggerVibrate = saved;
    EXPECT_EQ(t.run.Find("/PlayerBlue"), nullptr) << (contact ? "zapper" : "catch zone");
    EXPECT_EQ(vibrations, contact ? 1 : 0);
  }
}

// The bot's decision from its rays, one physics step at a time.
struct BotCase {
  const char* name;
  const char* tag;
  Vec2 offset, size;  // the block, from the runner's centre
  bool flips;
  bool locked;  // flips held back afterwards
};
void PrintTo(const BotCase& c, std::ostream* os) { *os << c.name; }

class BotRays : public ::testing::TestWithParam<BotCase> {};

TEST_P(BotRays, DecideTheFlipFromWhatLiesAhead) {
  const BotCase& c = GetParam();
  LoneRunner t;
  t.r->IsAIPlayer = true;
  if (c.tag) t.Block(c.tag, t.at() + c.offset + Vec2{c.size.x * 0.5f, 0}, c.size);
  Time::deltaTime = Time::fixedDeltaTime;
  for (int i = 0; i < 20 && t.r->NumCount == 0 && !t.r->IsJump; ++i) t.r->BotSense();
  EXPECT_EQ(t.r->NumCount == 1, c.flips);
  EXPECT_EQ(t.r->IsJump, c.flips || c.locked);
}

INSTANTIATE_TEST_SUITE_P(
    Bot, BotRays,
    ::testing::Values(
        BotCase{"an open corridor", nullptr, {}, {}, false, false},
        BotCase{"a wall right in front", "Ground", {0.35f, 0}, {0.5f, 1.5f}, true, false},
        BotCase{"a wall beyond any reach", "Ground", {4.1f, 0}, {0.5f, 1.5f}, false, false},
        BotCase{"a zapper seen from further off", "Track1", {3.45f, 0}, {0.4f, 1.5f}, true, false},
        BotCase{"a hazard at the runner's middle", "Hazard", {0.35f, -0.05f}, {0.3f, 0.1f}, false, false},
        BotCase{"something deadly up ahead on the diagonal", "Finish", {1.4f, 1.4f}, {0.6f, 0.6f}, false, true},
        BotCase{"a bump before the feet", "Ground2", {1.5f, -0.4f}, {0.6f, 0.12f}, false, true}));

TEST(BotRays, FlipWhenNeitherFloorNorCeilingIsAhead) {
  LoneRunner t;
  t.r->IsAIPlayer = true;
  Time::deltaTime = Time::fixedDeltaTime;
  // The floor and ceiling end just ahead of the probe point, leaving only the bit under the feet.
  for (const char* path : {"/Floor", "/Ceiling"}) {
    GameObject* o = t.run.Find(path);
    o->GetComponent<BoxCollider2D>()->size = {30, 3.6f};
    o->transform.SetPosition({t.at().x - 15 + 0.3f, o->transform.position().y, 0});
  }
  t.run.Frames(3);  // a physics step brings the colliders up to date
  t.r->BotSense();
  EXPECT_EQ(t.r->NumCount, 1);
}

TEST(BotRays, AFloorGapUnderACeilingGivesNoFlip) {
  LoneRunner t;
  t.r->IsAIPlayer = true;
  Time::deltaTime = Time::fixedDeltaTime;
  t.r->BotSense();  // floor and ceiling both seen
  ASSERT_EQ(t.r->NumCount, 0);
  GameObject* floor = t.run.Find("/Floor");
  floor->GetComponent<BoxCollider2D>()->size = {30, 3.6f};
  floor->transform.SetPosition({t.at().x - 15 + 0.3f, -4.2f, 0});
  t.run.Frames(3);
  t.r->BotSense();
  EXPECT_EQ(t.r->NumCount, 0);
  EXPECT_FALSE(t.r->IsGound);
  EXPECT_TRUE(t.r->IsGound2);
}

}  // namespace
