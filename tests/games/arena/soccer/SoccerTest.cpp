/*
 * Plays the Soccer scene from seating to the final whistle, and then whole team tournaments,
 * checking goals, kick-offs, players, bots and the points written to the store. Open stores the
 * number of people and the cup setting before the scene loads, and Release then runs past the
 * start signal, before which players are frozen. Tests score either by calling the controller's
 * goal methods or by placing the ball inside a goal with Shoot, which also sets off the physics.
 * Tests that loop over cases open a new run for each, since seats are settled when the scene
 * starts.
 */
#include "GameFixture.h"

#include "framework/framework.h"
#include "frontend/MenuController.h"
#include "games/arena/soccer/soccer.h"
#include "tournament/tournament.h"

#include <gtest/gtest.h>

#include <set>

namespace pg {
namespace {
using namespace eng;

class Soccer : public ::testing::Test {
 protected:
  void Open(int people, int cups = 0) {
    run.store().SetInt(keys::PlayerNumers, people);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("Soccer"));
    run.Frames(1);
    match = MatchController::Current<SoccerGameController>();
    ASSERT_NE(match, nullptr);
  }
  // The path must exist, as the result is dereferenced unchecked. Shown below accepts a missing
  // object and reports it as not shown.
  GameObject& Obj(const std::string& path) { return *run.world().FindPath(path); }
  SoccerPlayer& P(const std::string& path) { return *Obj(path).GetComponent<SoccerPlayer>(); }
  bool Shown(const std::string& path) {
    GameObject* o = run.world().FindPath(path);
    return o && o->activeInHierarchy();
  }
  // A set, so the order in which the winners are listed does not matter.
  std::set<std::string> Banners() {
    std::set<std::string> out;
    for (const std::string& w : match->ShownWinners()) out.insert(w);
    return out;
  }
  void Release() { run.Seconds(1.3); }
  // Counts plays since the record was last cleared, so a test that wants the sounds of one event
  // calls ClearPlayed first.
  int Plays(std::string_view clip) {
    int n = 0;
    for (auto& p : run.engine().audio().Played()) n += p.clip == clip;
    return n;
  }
  // Drops the ball into a goal, as a shot would.
  void Shoot(const std::string& goal) {
    // A goal is named after the team that defends it: the ball in GoalBlueTeam scores for Red, in
    // GoalRedTeam for Blue. The two frames let the physics notice the moved ball.
    GameObject& ball = Obj("/Ball");
    Vec3 at = Obj("/Goals/" + goal + "/Inside").transform.position();
    ball.transform.SetPosition(at);
    run.Frames(2);
  }
  std::string Label(const std::string& path) { return Obj(path).GetComponent<Text>()->text; }

  pgtest::GameRun run{3};
  SoccerGameController* match = nullptr;
};

TEST_F(Soccer, SeatsAsTheTeamsAreMadeUp) {
  struct Case {
    int people;
    std::vector<std::string> playing;  // active player objects
    std::vector<std::string> sticks;   // joysticks shown
  } cases[] = {
      {1, {"/PlayerRed", "/Bots/PlayerBlue"}, {"JoystickRed"}},
      {2, {"/PlayerRed", "/PlayerBlue"}, {"JoystickRed", "JoystickBlue"}},
      {3, {"/PlayerRed", "/PlayerBlue", "/PlayerGreen"}, {"JoystickRed", "JoystickBlue", "JoystickGreen"}},
      {4,
       {"/PlayerRed", "/PlayerBlue", "/PlayerGreen", "/PlayerYellow"},
       {"JoystickRed", "JoystickBlue", "JoystickGreen", "JoystickYellow"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.people);
    pgtest::GameRun fresh(1);
    fresh.store().SetInt(keys::PlayerNumers, c.people);
    fresh.store().SetInt(keys::NeedBot, 1);  // asks for bots: soccer seats the table anyway
    ASSERT_TRUE(fresh.Open("Soccer"));
    fresh.Frames(1);
    auto* m = MatchController::Current<SoccerGameController>();
    std::set<std::string> active;
    for (auto& p : m->ActivePlayers) active.insert(p->Path());
    EXPECT_EQ(active, std::set<std::string>(c.playing.begin(), c.playing.end()));
    for (const char* j : {"JoystickRed", "JoystickBlue", "JoystickGreen", "JoystickYellow"}) {
      bool want = std::find(c.sticks.begin(), c.sticks.end(), j) != c.sticks.end();
      EXPECT_EQ(fresh.world().FindPath(std::string("/SoccerHud/") + j)->activeInHierarchy(), want) << j;
    }
    // Looked up in each case, also where the bot is not playing: with two or more people it must
    // not be marked as an AI player.
    auto* bot = fresh.world().FindPath("/Bots/PlayerBlue")->GetComponent<SoccerPlayer>();
    EXPECT_EQ(bot->IsAIPlayer, c.people == 1);
  }
}

TEST_F(Soccer, ThreeGoalsEndTheMatchAtOnceWithTheScorersBanners) {
  struct Case {
    int people;
    Team scorer;
    std::set<std::string> banners;
  } cases[] = {
      {1, Team::Blue, {"PlayerBlue"}},
      {1, Team::Red, {"PlayerRed"}},
      {2, Team::Blue, {"PlayerBlue"}},
      {3, Team::Blue, {"PlayerBlue", "PlayerGreen"}},
      {3, Team::Red, {"PlayerRed"}},
      {4, Team::Red, {"PlayerRed", "PlayerYellow"}},
      {4, Team::Blue, {"PlayerBlue", "PlayerGreen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.people) + (c.scorer == Team::Red ? " red" : " blue"));
    pgtest::GameRun fresh(2);
    fresh.store().SetInt(keys::PlayerNumers, c.people);
    fresh.store().SetInt(keys::IsCups, 1);
    ASSERT_TRUE(fresh.Open("Soccer"));
    fresh.Seconds(1.3);
    auto* m = MatchController::Current<SoccerGameController>();
    for (int g = 0; g < 3; ++g) {
      // Checked ahead of each goal, so the match must still be on after 0, 1 and 2. The goal
      // methods are called with no time passing, so no kick-off comes between them.
      EXPECT_FALSE(m->IsGameOver) << "after " << g << " goals";
      c.scorer == Team::Red ? m->RedGoal() : m->BlueGoal();
    }
    EXPECT_TRUE(m->IsGameOver);
    EXPECT_GT(m->time, 100) << "the clock had long to run";
    std::set<std::string> shown;
    for (const std::string& w : m->ShownWinners()) shown.insert(w);
    EXPECT_EQ(shown, c.banners);
    // The team doubles as the index of its points key, Red 0 and Blue 1, so 1 - won is the loser.
    // A Blue win puts 3 in key 1 and 0 in key 0.
    int won = int(c.scorer);
    EXPECT_EQ(fresh.store().GetInt(kNewCountKeys[size_t(won)]), 3);
    EXPECT_EQ(fresh.store().GetInt(kNewCountKeys[size_t(1 - won)]), 0);
    for (auto& p : m->ActivePlayers) EXPECT_FALSE(p->GetComponent<SoccerPlayer>()->IsSMove) << p->Path();
  }
}

// With one person the table holds Red and one Blue bot: the seats left off it played no match.
TEST_F(Soccer, TheTallyCountsOnlyTheSeatsOnTheField) {
  // Set before Open, which leaves this key alone. Even with bots asked for, Green and Yellow must
  // not be tallied.
  run.store().SetInt(keys::NeedBot, 1);
  Open(1);
  run.Seconds(1.3);
  for (int g = 0; g < 3; ++g) match->BlueGoal();
  // Gives the match time to wind up after the last goal before the tally is read.
  run.Seconds(3);
  const int played[kSeats] = {1, 1, 0, 0};
  for (int s = 0; s < kSeats; ++s) EXPECT_EQ(tally::Read("Soccer", s).played, played[s]) << s;
  EXPECT_EQ(tally::Read("Soccer", 1).wins, 1);
}

TEST_F(Soccer, AGoalCelebratesThenKicksOffAgainWithTheWhistle) {
  Open(2);
  // Together with the next step this brackets the kick-off whistle between 1.65 and 1.75 seconds.
  run.Seconds(1.65);
  EXPECT_EQ(Plays("Game.Whistle"), 0);
  run.Seconds(0.1);
  EXPECT_EQ(Plays("Game.Whistle"), 1) << "half a second after the release";
  run.engine().audio().ClearPlayed();
  // Moved off its kick-off point, so that finding Red back there later proves the goal resets the
  // players.
  Obj("/PlayerRed").transform.SetPosition({-4, 1, 0});
  Shoot("GoalBlueTeam");
  EXPECT_EQ(match->RedGoals, 1);
  // Each board shows its own side's goals as Near and the other's as Far, so Red's goal is Near on
  // the left board and Far on the right one.
  EXPECT_EQ(Label("/SoccerHud/BoardLeft/Near"), "1");
  EXPECT_EQ(Label("/SoccerHud/BoardRight/Far"), "1");
  EXPECT_EQ(Label("/SoccerHud/BoardLeft/Far"), "0");
  EXPECT_TRUE(Shown("/Celebrations/RedTeamScores"));
  EXPECT_FALSE(Shown("/Ball"));
  EXPECT_EQ(Plays("Soccer.Goal"), 1);
  EXPECT_TRUE(P("/PlayerRed").IsSMove) << "nobody is frozen for the kick-off";
  // The ball is still away 2.3 seconds after the goal and back by 2.6. The whistle follows within
  // another 0.2, so the order is ball and players first, then the sound.
  run.Seconds(2.3);
  EXPECT_FALSE(Shown("/Ball"));
  run.Seconds(0.3);  // 2.6 s after the goal
  EXPECT_TRUE(Shown("/Ball"));
  EXPECT_FALSE(Shown("/Celebrations/RedTeamScores"));
  EXPECT_LT((Obj("/Ball").transform.position() - Obj("/KickOff/Ball").transform.position()).Length(), 0.05f);
  EXPECT_LT((Obj("/PlayerRed").transform.position() - Obj("/KickOff/Red").transform.position()).Length(), 0.1f);
  EXPECT_EQ(Plays("Game.Whistle"), 0);
  run.Seconds(0.2);
  EXPECT_EQ(Plays("Game.Whistle"), 1);
  EXPECT_GT(match->time, 110) << "the clock ran on through the celebration";
}

TEST_F(Soccer, EqualGoalsAtTheClockAreADrawThatWritesZerosInATournament) {
  // The keys hold the last match's points: a draw must not leave them for the scoreboard to add again.
  run.store().SetInt(kNewCountKeys[0], 3);
  run.store().SetInt(kNewCountKeys[1], 2);
  Open(4, 1);
  Release();
  match->RedGoal();
  match->BlueGoal();
  // Counted from after the release, so the clock has run out by the end of it. At 1 to 1 the old 3
  // and 2 in the keys must both become 0.
  run.Seconds(SoccerGameController::kLength);
  ASSERT_TRUE(match->IsGameOver);
  EXPECT_TRUE(match->DrawShown());
  EXPECT_TRUE(Banners().empty());
  EXPECT_EQ(run.store().GetInt(kNewCountKeys[0]), 0);
  EXPECT_EQ(run.store().GetInt(kNewCountKeys[1]), 0);
  run.Seconds(3.2);
  EXPECT_EQ(run.engine().scenes().activeName(), "TournamentSceneVS");
}

TEST_F(Soccer, MoreGoalsAtTheClockWin) {
  Open(2);
  Release();
  match->BlueGoal();
  run.Seconds(SoccerGameController::kLength + 0.1);
  ASSERT_TRUE(match->IsGameOver);
  EXPECT_EQ(Banners(), std::set<std::string>{"PlayerBlue"});
  EXPECT_EQ(match->BlueGoals, 1);
  EXPECT_FALSE(match->DrawShown());
  EXPECT_EQ(Label("/SoccerHud/BoardLeft/Clock"), "00:00");
  EXPECT_EQ(Plays("Game.TimerWarning"), 1);
}

TEST_F(Soccer, ABallThatEntersAGoalAfterTheWhistleStillCountsAndIsAnnounced) {
  Open(2);
  Release();
  run.Seconds(SoccerGameController::kLength);
  ASSERT_TRUE(match->IsGameOver);
  ASSERT_TRUE(match->DrawShown());
  // The late goal changes the score, the boards and the celebration, but not the result: the draw
  // stays and no banner is added, though Blue now leads 1 to 0.
  Shoot("GoalRedTeam");
  EXPECT_EQ(match->BlueGoals, 1);
  EXPECT_EQ(Label("/SoccerHud/BoardLeft/Far"), "1");
  EXPECT_TRUE(Shown("/Celebrations/BlueTeamScores"));
  EXPECT_TRUE(match->DrawShown()) << "the result was settled at the whistle";
  EXPECT_TRUE(Banners().empty());
}

TEST_F(Soccer, APersonWalksWhereTheStickPointsAndFacesThatWay) {
  Open(2);
  GameObject& red = Obj("/PlayerRed");
  Vec3 start = red.transform.position();
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{1.0f, 0.0f});
  run.Seconds(0.5);
  EXPECT_LT((red.transform.position() - start).Length(), 0.01f) << "frozen before the start signal";
  // Brings the total to 1.4 seconds, just past the start signal, with the stick held right all
  // along. The walk is measured from here, so the frozen time does not count.
  run.Seconds(0.9);
  Vec3 before = red.transform.position();
  run.Seconds(0.5);
  EXPECT_NEAR(red.transform.position().x - before.x, 0.5f * P("/PlayerRed").MoveSpeed, 0.15f);
  // A player at angle 0 faces up, so right is a quarter turn clockwise, -90.
  EXPECT_NEAR(red.transform.angleZ(), -90, 3) << "faces right";
  EXPECT_EQ(red.GetComponent<Animator>()->currentClip(), "PlayerMoveAnimation");
  EXPECT_GT(Plays("Game.Step1") + Plays("Game.Step2"), 0);
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 0.0f});
  run.Frames(2);
  // Taken after the stick has come to rest, so the check is that the angle does not snap back to a
  // default.
  float facing = red.transform.angleZ();
  run.Seconds(0.3);
  EXPECT_FLOAT_EQ(red.transform.angleZ(), facing) << "a resting stick keeps the facing";
  EXPECT_EQ(red.GetComponent<Animator>()->currentClip(), "PlayerStopAnimation");
}

TEST_F(Soccer, TheBallFliesAwayFromThePlayerThatTouchesIt) {
  Open(2);
  Release();
  GameObject& red = Obj("/PlayerRed");
  GameObject& ball = Obj("/Ball");
  // Red stands exactly one unit below the ball and walks up into it, so the kick should go up with
  // hardly any sideways speed.
  red.transform.SetPosition({-1, -1.5f, 0});
  ball.transform.SetPosition({-1, -0.5f, 0});
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 1.0f});
  run.RunUntil([&] { return P("/PlayerRed").BallColl; }, 2);
  // Letting go of the stick right after the touch keeps Red from walking on into the ball while
  // its speed is measured.
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 0.0f});
  run.Frames(3);
  Vec2 v = ball.GetComponent<Rigidbody2D>()->velocity();
  EXPECT_GT(v.y, P("/PlayerRed").MoveSpeed) << "kicked up, faster than the walk";
  EXPECT_LT(std::fabs(v.x), 1.0f);
  EXPECT_GT(Plays("Soccer.Kick1") + Plays("Soccer.Kick2"), 0);
}

TEST_F(Soccer, TwoPlayersThatRunIntoEachOtherArePushedApart) {
  Open(2);
  Release();
  GameObject& red = Obj("/PlayerRed");
  GameObject& blue = Obj("/PlayerBlue");
  red.transform.SetPosition({-1.5f, 1.5f, 0});
  blue.transform.SetPosition({1.5f, 1.5f, 0});
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{1.0f, 0.0f});
  run.engine().input().SetScriptedSeat(1, std::nullopt, std::pair{-1.0f, 0.0f});
  // Stops at the first sign of a push, since it fades: about two seconds later it must be nearly
  // gone.
  ASSERT_TRUE(run.RunUntil([&] { return P("/PlayerRed").knock().Length() > 0; }, 2));
  EXPECT_LT(P("/PlayerRed").knock().x, -1) << "Red is pushed back left";
  EXPECT_GT(P("/PlayerBlue").knock().x, 1) << "Blue is pushed back right";
  // With both sticks at rest, any movement that follows comes from the push and not from walking.
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 0.0f});
  run.engine().input().SetScriptedSeat(1, std::nullopt, std::pair{0.0f, 0.0f});
  float gap = red.transform.position().x;
  run.Seconds(0.3);
  EXPECT_LT(red.transform.position().x, gap - 0.1f) << "the push carries the player off";
  run.Seconds(2);
  EXPECT_LT(P("/PlayerRed").knock().Length(), 0.01f) << "and fades";
}

TEST_F(Soccer, TheBotsWalkShowsWhenItReallyMovesAndItStandsWhileTheBallIsAway) {
  Open(1);
  Release();
  GameObject& bot = Obj("/Bots/PlayerBlue");
  Animator& anim = *bot.GetComponent<Animator>();
  run.Seconds(0.5);
  EXPECT_EQ(anim.currentClip(), "PlayerMoveAnimation") << "it heads for the ball";
  EXPECT_GT(bot.GetComponent<Rigidbody2D>()->velocity().Length(), 1);
  // Scoring takes the ball off the field for over two seconds, so the one second measured below
  // falls wholly within the time without a ball.
  Shoot("GoalRedTeam");
  run.Frames(2);
  EXPECT_EQ(anim.currentClip(), "PlayerStopAnimation");
  Vec3 at = bot.transform.position();
  run.Seconds(1);
  EXPECT_LT((bot.transform.position() - at).Length(), 0.05f) << "no ball, no walk";
}

TEST_F(Soccer, ABotGetsBehindTheBallAndCarriesItToTheGoal) {
  Open(1);
  Release();
  // The ball between the bot and team Red's goal, the bot beside it on the wrong side.
  GameObject& bot = Obj("/Bots/PlayerBlue");
  // Red is put out of the way in a corner, and nobody steers it, so the bot faces an open goal.
  Obj("/PlayerRed").transform.SetPosition({-5, 3.5f, 0});
  Obj("/Ball").transform.SetPosition({1, 1, 0});
  bot.transform.SetPosition({1.3f, -0.5f, 0});
  ASSERT_TRUE(run.RunUntil([&] { return match->BlueGoals == 1; }, 15)) << "the bot scores on an open goal";
}

TEST_F(Soccer, ASceneWithoutGoalsKickOffPointsOrABallIsRefusedNamingWhere) {
  std::vector<std::string> errors;
  auto& assets = run.engine().assets();
  // The scene parses, and it is building it that must fail. Points are counted from 0, so the two
  // nulls in Gametransform are points 2 and 4, the last being the ball's. The box tagged RedTeam
  // is an ordinary solid collider, which does not make it a goal.
  auto desc = assets.ParseScene("NoGoals", "scenes/NoGoals.json", R"({"objects": [
      {"template": "MatchScene", "with": {"Main Camera/MatchController": {"type": "SoccerGameController",
          "Gametransform": ["@/A", "@/A", null, "@/A", null]}}},
      {"name": "A"}, {"name": "PlayerRed"}, {"name": "PlayerBlue"}, {"name": "PlayerGreen"}, {"name": "PlayerYellow"},
      {"name": "NotAGoal", "tag": "RedTeam", "components": [{"type": "BoxCollider2D"}]}]})",
                                errors);
  ASSERT_TRUE(desc) << (errors.empty() ? "" : errors.front());
  EXPECT_FALSE(assets.BuildScene(run.world(), *desc, errors));
  // Both parts must occur in the same message: the place, with file, object and component, and the
  // particular complaint.
  auto said = [&](const std::string& what) {
    for (const std::string& e : errors)
      if (e.find("scenes/NoGoals.json: /Main Camera: SoccerGameController.") != std::string::npos &&
          e.find(what) != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(said("Gametransform: kick-off point 2"));
  EXPECT_TRUE(said("Gametransform: kick-off point 4 (the ball)"));
  EXPECT_FALSE(said("kick-off point 1")) << "set points are fine";
  EXPECT_TRUE(said("BallObject: no ball"));
  EXPECT_TRUE(said("\"BlueTeam\""));
  EXPECT_TRUE(said("\"RedTeam\"")) << "a solid object tagged so is no goal";
}

// Plays a started two-team tournament of soccer matches to its final board and checks that the
// board's totals are the points the matches wrote, and that the team with more is crowned (both
// when level).
void PlayTwoTeamTournamentThrough(pgtest::GameRun& run) {
  std::array<int, 2> earned{};
  int matches = 0;
  // Latch that counts each match once. The condition is tested again and again while a finished
  // match is still on screen, and without the latch a 3 to 0 win would add 3 every time.
  bool counted = false;
  bool done = run.RunUntil(
      [&] {
        auto* m = MatchController::Current<SoccerGameController>();
        if (m && m->IsGameOver && !counted) {
          counted = true;
          ++matches;
          // Read when the end is first seen, because the next match writes its own points to the
          // same keys.
          for (int t = 0; t < 2; ++t) earned[size_t(t)] += run.store().GetInt(kNewCountKeys[size_t(t)]);
        }
        // The scenes between matches have no soccer controller, and that gap readies the latch for
        // the next match.
        if (!m) counted = false;
        return RunReport::Collect().endReached;
      },
      900);
  ASSERT_TRUE(done);
  EXPECT_EQ(matches, 3);
  EXPECT_EQ(run.engine().scenes().activeName(), "TournamentSceneVS");
  auto* board = run.world().FindObjectOfType<TournamentScriptVS>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->ColorCount[0], earned[0]);
  EXPECT_EQ(board->ColorCount[1], earned[1]);
  std::set<std::string> crowned;
  for (const std::string& w : RunReport::Collect().winners) crowned.insert(w);
  std::set<std::string> want;
  // Using >= on both sides crowns both teams when level: totals of 3 and 3 give all four players,
  // 6 and 3 give Red and Yellow.
  if (earned[0] >= earned[1]) want.insert({"PlayerRed", "PlayerYellow"});
  if (earned[1] >= earned[0]) want.insert({"PlayerBlue", "PlayerGreen"});
  EXPECT_EQ(crowned, want);
}

TEST(SoccerTournament, TheTwoTeamTournamentPlaysThroughFromTheCommandLine) {
  pgtest::GameRun run(7);
  // No stick is scripted in these tournament tests, so with the autopilot on the matches have to
  // reach the final board by themselves.
  run.engine().EnableAutopilot(99);
  run.store().SetInt(keys::PlayerNumers, 4);
  std::string error;
  // Start takes the whole list of games and returns the scene to open first; an empty or different
  // name fails with the reason in error.
  std::string first = TournamentLauncher::Start("vs:Soccer,Soccer,Soccer", error);
  ASSERT_EQ(first, "Soccer") << error;
  ASSERT_TRUE(run.Open(first));
  PlayTwoTeamTournamentThrough(run);
}

TEST(SoccerTournament, TheTwoTeamTournamentPlaysThroughFromTheMenusTeamPanel) {
  pgtest::GameRun run(8);
  run.engine().EnableAutopilot(5);
  ASSERT_TRUE(run.Open("menu"));
  run.Frames(1);
  auto* menu = run.world().FindPath("/Main Camera")->GetComponent<MenuController>();
  ASSERT_NE(menu, nullptr);
  for (const char* op : {"TournamentButton", "Player4", "TournamentVSButton"}) ASSERT_TRUE(menu->Call(op)) << op;
  run.Frames(1);
  const std::string pick = "/Canvas/Buttons/VSTournament/Panel/Games/Soccer";
  // The same game is picked three times, once for each match, with a frame after each click for
  // the menu to take it in. After the third the first match opens without another press.
  for (int i = 0; i < 3; ++i) {
    std::string error;
    ASSERT_TRUE(run.engine().ui().ClickPath(run.world(), pick, &error)) << error;
    run.Frames(1);
  }
  run.Seconds(0.3);
  ASSERT_EQ(run.engine().scenes().activeName(), "Soccer");
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 1);
  // The third pick was stored under its own key, so repeating a game does not merge the picks.
  EXPECT_EQ(run.store().GetString("Level3name"), "Soccer");
  PlayTwoTeamTournamentThrough(run);
}

}  // namespace
}  // namespace pg
