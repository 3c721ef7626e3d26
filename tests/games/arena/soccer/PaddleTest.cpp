/*
 * Tests the soccer paddle alone in a small bench scene, without a match around it. The scene gives
 * it a track along x, a sensor that sees the Ball layer and a narrower zone for bot play; SetUp
 * opens it and keeps the paddle's script. The tests press its button or turn it into a bot, let
 * time pass, and read its position, lean and hint.
 */
#include "GameFixture.h"

#include "games/arena/soccer/soccer.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;

// A paddle on its own: sliding along x between -2 and 2, with a ball its sensor can see.
const char* kPaddleScene = R"({"objects": [
  {"name": "Zone", "children": [{"name": "Top", "position": [0, 3]}, {"name": "Bottom", "position": [0, -3]},
                                {"name": "Left", "position": [-1.5, 0]}, {"name": "Right", "position": [1.5, 0]}]},
  {"name": "Eye", "position": [0, -3], "components": [{"type": "Sense", "checkRadius": 20, "CheckLayers": ["Ball"]}]},
  {"name": "PlayerRed", "tag": "Player", "position": [0, -3], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": true},
    {"type": "BoxCollider2D", "size": [1.2, 0.6]},
    {"type": "BallPlayerscript", "Speed": 4, "CarObject": "@./Car", "IsXPos": true, "MinPosition": [-2, 0, 0],
     "MaxPosition": [2, 0, 0], "CheckTarget": "@/Eye", "PlayerBoundaryHolder": "@/Zone"}],
   "children": [{"name": "Car"}]},
  {"name": "Ball", "layer": "Ball", "position": [3, 1], "components": [
    {"type": "Rigidbody2D", "gravityScale": 0, "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.2}]}
]})";

class Paddle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene text has to be registered under its name before Open can find it.
    run.AddScene("PaddleBench", kPaddleScene);
    ASSERT_TRUE(run.Open("PaddleBench"));
    run.Frames(1);
    paddle = run.world().FindPath("/PlayerRed")->GetComponent<BallPlayerscript>();
  }
  float X() { return paddle->transform().position().x; }
  float Lean() { return paddle->CarObject->transform.localRotation.ZDegrees(); }

  pgtest::GameRun run{1};
  BallPlayerscript* paddle = nullptr;
};

TEST_F(Paddle, EachPressSendsItTheOtherWayAndLeansItsPicture) {
  run.Seconds(0.5);
  EXPECT_FLOAT_EQ(X(), 0) << "still until the first press";
  struct Step {
    float speed;
    int toggle;
    float lean;
  } steps[] = {{-4, 1, 4}, {4, 0, -4}, {-4, 1, 4}};
  // The steps build on each other, since a press reverses the current direction. The picture leans
  // against the motion: speed -4 gives a lean of 4 degrees, and 0.2 seconds moves the paddle about
  // 0.8.
  for (const Step& s : steps) {
    paddle->PressButton();
    EXPECT_TRUE(paddle->IsStart);
    EXPECT_FLOAT_EQ(paddle->curSpeed, s.speed);
    EXPECT_EQ(paddle->RandomSpeed, s.toggle);
    EXPECT_NEAR(Lean(), s.lean, 1e-3f);
    float before = X();
    run.Seconds(0.2);
    EXPECT_NEAR(X() - before, s.speed * 0.2f, 0.05f);
  }
}

TEST_F(Paddle, ItStopsAtTheEndsOfItsWay) {
  paddle->PressButton();  // left
  // At speed 4, two seconds would cover 8 units, well over the 2 to the left end and the 4 back
  // across, so the paddle has to be stopped by its limits.
  run.Seconds(2);
  EXPECT_NEAR(X(), -2, 1e-3f);
  paddle->PressButton();
  run.Seconds(2);
  EXPECT_NEAR(X(), 2, 1e-3f);
  EXPECT_NEAR(paddle->transform().position().y, -3, 1e-4f) << "and never leaves its line";
}

TEST_F(Paddle, ABotFollowsTheBallInsideItsZoneAndIgnoresTheButton) {
  paddle->IsAIPlayer = true;
  paddle->PressButton();
  EXPECT_FALSE(paddle->IsStart);
  run.Seconds(2);
  // The bot is held by the zone's edge at 1.5, not by MaxPosition at 2. A ball inside the zone, as
  // at -0.7 below, is matched exactly.
  EXPECT_NEAR(X(), 1.5f, 0.01f) << "the ball at x 3 is followed to the zone's edge";
  run.world().FindPath("/Ball")->transform.SetPosition({-0.7f, 2, 0});
  run.Seconds(2);
  EXPECT_NEAR(X(), -0.7f, 0.01f);
  EXPECT_NEAR(paddle->transform().position().y, -3, 1e-4f);
}

TEST_F(Paddle, APersonsHintTurnsItRoundWhenTheBallIsBehind) {
  // Before the first press the hint asks for one wherever the ball is. Later it depends on the
  // heading: with the ball at x 3, going left asks for a press and going right does not.
  EXPECT_TRUE(paddle->PaddleHint().press) << "get going";
  paddle->PressButton();  // heading left, the ball is to the right
  run.Frames(2);
  EXPECT_TRUE(paddle->PaddleHint().press);
  paddle->PressButton();  // heading right now
  run.Frames(2);
  EXPECT_FALSE(paddle->PaddleHint().press);
}

}  // namespace
}  // namespace pg
