// Every race map: its layout is sound and a race with bots ends with a winner in both modes.
#include "RaceFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {
using namespace eng;

const char* kMaps[] = {"RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4", "RaceMap5", "RaceMap6"};

class RaceMap : public ::testing::TestWithParam<const char*> {};

TEST_P(RaceMap, TriggersSpanOnlyTheirOwnStretchOfRoad) {
  racetest::RaceRun race({.players = 1}, GetParam());
  race.run().Frames(1);  // the bots take their waypoints when they start
  auto* track = race.run().Find("/Track")->GetComponent<pg::RaceTrack>();
  const pg::TrackGeometry* g = track->geometry();
  ASSERT_NE(g, nullptr);
  EXPECT_GE(g->length(), 30);  // three laps of at least half a minute
  std::multiset<std::string> tags;
  size_t n = g->centre().size();
  for (const char* group : {"/LapTriggers", "/Pads"}) {
    for (GameObject* t : race.run().Find(group)->transform.children()) {
      tags.insert(t->tag);
      auto* box = t->GetComponent<BoxCollider2D>();
      ASSERT_TRUE(box && box->isTrigger) << t->name;
      Vec2 at = t->transform.position().xy();
      EXPECT_LT(g->DistanceToCentre(at), track->Width * 0.5f) << t->name << " is off the road";
      // Every corner of the box is nearest to the trigger's own stretch, never to another part of the road.
      size_t own = g->NearestIndex(at);
      for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
          Vec2 corner = t->transform.TransformPoint({box->size.x * sx, box->size.y * sy, 0}).xy();
          size_t i = g->NearestIndex(corner);
          size_t apart = std::min((i + n - own) % n, (own + n - i) % n);
          EXPECT_LT(apart * 0.15f, 2.5f) << t->name << " reaches another part of the road";
        }
    }
  }
  for (const char* tag : {"Finish", "Track1", "Track2", "Track3"}) EXPECT_EQ(tags.count(tag), 1u) << tag;
  EXPECT_GE(tags.count("SpeedUp"), 1u);
  // The bots' first waypoint lies just past the line, ahead of the grid.
  auto* bot = race.Car(1)->GetComponent<pg::AIcarScript>();
  ASSERT_FALSE(bot->nodes.empty());
  Vec2 finish = race.run().Find("/LapTriggers/Finish")->transform.position().xy();
  EXPECT_LT(Vec2::Distance(bot->nodes.front()->transform.position().xy(), finish), 1.5f);
}

struct Outcome {
  bool over;
  std::vector<std::string> winners;
  bool draw;
  double time;
};

Outcome Race(const char* map, int mode, uint64_t seed) {
  pgtest::GameRun run(seed);
  run.store().SetInt("PlayerNumers", 1);
  run.store().SetInt("GameMode", mode);
  run.engine().EnableAutopilot(uint32_t(seed * 7 + 1));
  EXPECT_TRUE(run.Open(map));
  double t0 = Time::time;
  bool over = run.RunUntil([] { return pg::RunReport::Collect().endReached; }, 240);
  pg::RunState st = pg::RunReport::Collect();
  return {over, st.winners, st.draw, Time::time - t0};
}

TEST_P(RaceMap, ClassicAndEliminationRacesWithBotsEndWithAWinner) {
  for (int mode : {0, 1}) {
    Outcome o = Race(GetParam(), mode, 3);
    EXPECT_TRUE(o.over) << "mode " << mode << " did not end within 240 s";
    EXPECT_EQ(o.winners.size(), 1u) << "mode " << mode;
    EXPECT_FALSE(o.draw);
  }
}

// A race of bots (the one person never touches the stick): who wins, and when.
std::pair<std::string, double> BotRace(const char* map, uint64_t seed, float fps) {
  pgtest::GameRun run(seed, ":memory:", fps);
  run.store().SetInt("PlayerNumers", 1);
  EXPECT_TRUE(run.Open(map));
  double t0 = Time::time;
  EXPECT_TRUE(run.RunUntil([] { return pg::RunReport::Collect().endReached; }, 240));
  pg::RunState st = pg::RunReport::Collect();
  return {st.winners.empty() ? "" : st.winners.front(), pg::MatchController::Current()->IsGameOver ? Time::time - t0 : 0};
}

TEST_P(RaceMap, TheSameSeedHasTheSameWinnerAtAnyFrameRateAndSeedsDiffer) {
  auto at60 = BotRace(GetParam(), 4, 60);
  for (float fps : {30.0f, 144.0f}) {
    auto other = BotRace(GetParam(), 4, fps);
    EXPECT_EQ(other.first, at60.first) << fps << " frames per second";
  }
  std::set<long> ends;
  for (uint64_t seed : {1, 2, 3, 5, 6}) {
    auto r = BotRace(GetParam(), seed, 60);
    ends.insert(std::lround(r.second * 10));
  }
  EXPECT_GT(ends.size(), 1u) << "every seed drove the same race";
}

INSTANTIATE_TEST_SUITE_P(Maps, RaceMap, ::testing::ValuesIn(kMaps));

// The road's drawing is copied from frame to frame: under the same view the copy matches the
// drawing, and a new view (a resized window) draws afresh.
TEST(RaceTrackDrawing, ACopyMatchesTheDrawingAndANewViewDrawsAfresh) {
  racetest::RaceRun race({.players = 1});
  auto* track = race.run().Find("/Track")->GetComponent<pg::RaceTrack>();
  auto draw = [&](const Affine2& view) {
    auto list = std::make_unique<DrawList>();
    Painter p(*list, view);
    DrawContext ctx{p, 0, false};
    track->Draw(ctx);
    return list;
  };
  auto same = [](const DrawList& a, const DrawList& b) {
    auto va = a.Vertices(), vb = b.Vertices();
    auto ia = a.Indices(), ib = b.Indices();
    return va.size() == vb.size() && ia.size() == ib.size() && ia.size() > 0 &&
           std::memcmp(va.data(), vb.data(), va.size_bytes()) == 0 && std::equal(ia.begin(), ia.end(), ib.begin());
  };
  const Affine2 small = Affine2::Translate({640, 360}) * Affine2::Scale(66.7f, -66.7f);
  const Affine2 big = Affine2::Translate({960, 540}) * Affine2::Scale(100, -100);
  auto first = draw(small);
  EXPECT_TRUE(same(*first, *draw(small)));
  auto resized = draw(big);
  EXPECT_FALSE(same(*first, *resized));
  EXPECT_TRUE(same(*resized, *draw(big)));
  EXPECT_TRUE(same(*first, *draw(small)));
}

}  // namespace
