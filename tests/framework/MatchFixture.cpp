/*
 * Builds a match scene as JSON text, registers the components it names and gives tests the moves
 * to drive it. The types must be registered before a scene opens, since the scene names its
 * controller and players by type; the fixture's constructor sees to that. Open writes the session
 * keys before it opens the scene, so the match starts with them in place. Knocks then take players
 * out, and the lookups read the result.
 */
#include "MatchFixture.h"

namespace pg::matchtest {
using namespace eng;

void TestPlayer::KnockOut() {
  // The name is listed at the knock, not at the removal, so the list follows the order of knocks.
  // Only the value 1 counts as a tournament.
  if (PlayerPrefs::GetInt(keys::IsCups) == 1)
    if (MatchController* c = MatchController::Current()) c->AddName(gameObject().name);
  // The object stays in the scene for FallSeconds more, and until then the player still counts as
  // standing.
  World::Current()->Destroy(&gameObject(), FallSeconds);
}

namespace {
// The member pointer picks which flag is written, so one helper serves both setters of the three
// controllers. An object without a TestPlayer is left alone.
template <class C>
void Mark(GameObject& p, bool C::*flag, bool value) {
  if (auto* t = p.GetComponent<TestPlayer>()) t->*flag = value;
}
}  // namespace

void LastStandingMatch::SetBot(GameObject& p, bool bot) { Mark(p, &TestPlayer::IsAIPlayer, bot); }
void LastStandingMatch::SetMove(GameObject& p, bool move) { Mark(p, &TestPlayer::IsSMove, move); }
void TestScoreMatch::SetBot(GameObject& p, bool bot) { Mark(p, &TestPlayer::IsAIPlayer, bot); }
void TestScoreMatch::SetMove(GameObject& p, bool move) { Mark(p, &TestPlayer::IsSMove, move); }
void TestTeamMatch::SetBot(GameObject& p, bool bot) { Mark(p, &TestPlayer::IsAIPlayer, bot); }
void TestTeamMatch::SetMove(GameObject& p, bool move) { Mark(p, &TestPlayer::IsSMove, move); }

namespace {
void TestModule(Module& m) {
  m.Type<TestPlayer>("TestPlayer").Field("FallSeconds", &TestPlayer::FallSeconds).Op("KnockOut", &TestPlayer::KnockOut);
  MatchController::Fields(m.Type<LastStandingMatch>("LastStandingMatch"));
  MatchController::Fields(m.Type<TimedMatch>("TimedMatch")).Field("Length", &TimedMatch::Length);
  ScoreMatch::Fields(m.Type<TestScoreMatch>("TestScoreMatch")).Field("Length", &TestScoreMatch::Length);
  TeamMatch::Fields(m.Type<TestTeamMatch>("TestTeamMatch"));
}
}  // namespace

void RegisterTestTypes() {
  Modules::Add("matchtest", "MatchTest", &TestModule);
  Modules::Register("matchtest");
}

std::string MatchSceneText(const std::string& controller) {
  std::string players;
  // Seats start inactive; the match switches on those in play. Each entry begins with a comma
  // because it follows the Clock object in the array.
  for (const char* seat : {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"})
    players += std::string(R"(, {"name": ")") + seat +
               R"(", "tag": "Player", "active": false, "components": [{"type": "TestPlayer"}]})";
  return R"({"objects": [
    {"template": "MatchScene", "with": {"Main Camera/MatchController": {"type": ")" +
         controller + R"(", "TimerText": ["@/Clock/Label"]}}},
    {"name": "Clock", "components": [{"type": "Canvas"}],
     "children": [{"name": "Label", "components": [{"type": "UIRect"}, {"type": "Text"}]}]})" +
         players + "]}";
}

void MatchFixture::Open(const std::string& controllerType, int players, int needBot, int cups) {
  if (players >= 0) run.store().SetInt(keys::PlayerNumers, players);
  if (needBot >= 0) run.store().SetInt(keys::NeedBot, needBot);
  if (cups >= 0) run.store().SetInt(keys::IsCups, cups);
  run.AddScene("Match", MatchSceneText(controllerType));
  ASSERT_TRUE(run.Open("Match"));
}

bool MatchFixture::Active(const std::string& path) {
  GameObject* o = run.Find(path);
  return o && o->activeInHierarchy();
}

void MatchFixture::Knock(const std::string& seatName) {
  GameObject* o = run.world().FindPath("/" + seatName);
  // Stops before the null pointer is used, as when the seat's object has already been removed.
  ASSERT_NE(o, nullptr) << seatName;
  o->GetComponent<TestPlayer>()->KnockOut();
}

TestPlayer* MatchFixture::Seat(int seat) {
  GameObject* o = run.world().FindPath("/" + std::string(kSeatObjectNames[size_t(seat)]));
  return o ? o->GetComponent<TestPlayer>() : nullptr;
}

}  // namespace pg::matchtest
