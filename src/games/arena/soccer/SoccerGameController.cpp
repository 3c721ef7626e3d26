/*
 * Runs a soccer match on top of TeamMatch: kick-offs, goals, the score display and the end. Start
 * and each goal short of the winning one lead to SetTransform, which places everyone, and then to
 * Referi, which blows the whistle. Delayed steps go through Invoke by name, so those strings must
 * match the Op names in Register. Objects that are not set are skipped during play, while the
 * SceneCheck reports the missing points, ball and goals.
 */
#include "SoccerGameController.h"

#include "BallScript.h"
#include "SoccerPlayer.h"

namespace pg {
using namespace eng;

namespace {
constexpr float kSourceVolume = 0.8f;
constexpr float kGoalVolume = 0.45f;
constexpr float kWhistleAfterStart = 0.5f;  // after the release
constexpr float kKickOffAfterGoal = 2.5f;
// Counted from the goal like the kick-off delay, so the whistle sounds 0.2 s after everyone is
// back in place.
constexpr float kWhistleAfterGoal = 2.7f;
}  // namespace

// With PlayerNumers at 1, a bot in seat 1 gets AiPlayer; with 2, a bot in seat 2 gets null.
GameObject* SoccerGameController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  return seat == 1 && PlayerNumers == 1 ? AiPlayer.get() : nullptr;
}

void SoccerGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  if (bot) return;
  if (GameObject* j = JoystickObject[size_t(seat)].get()) j->SetActive(true);
}

// SoccerPlayer::Start reads this flag once to decide whether to offer an autopilot hint, so it has
// to be set before then.
void SoccerGameController::SetBot(GameObject& player, bool bot) {
  if (auto* p = player.GetComponent<SoccerPlayer>()) p->IsAIPlayer = bot;
}

// Without the flag a player walks at zero speed, though a knock can still push it.
void SoccerGameController::SetMove(GameObject& player, bool move) {
  if (auto* p = player.GetComponent<SoccerPlayer>()) p->IsSMove = move;
}

void SoccerGameController::Start() {
  RedGoals = BlueGoals = 0;
  TeamMatch::Start();
  if (AudioSource* s = Source.get()) s->volume = kSourceVolume;
  // The release comes at 1.2 s; the whistle half a second later.
  Invoke("Referi", 1.2f + kWhistleAfterStart);
  SetTransform();
}

void SoccerGameController::SetTransform() {
  auto place = [&](GameObject* o, int point) {
    GameObject* at = Gametransform[size_t(point)].get();
    if (!o || !at) return;
    o->transform.SetPosition(at->transform.position());
    // Clears the old speed so that it is not carried into the kick-off.
    if (auto* rb = o->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
  };
  for (int seat = 0; seat < kSeats; ++seat) place(Player[size_t(seat)].get(), seat);
  // The bot shares point 1 with Blue's person-played player, as SeatObject gives that seat to one
  // or the other.
  place(AiPlayer.get(), 1);
  // Switched off here so that the next goal's SetActive(true) enables the banner afresh and sets
  // off its celebration.
  for (auto& g : GoalAnimation)
    if (GameObject* o = g.get()) o->SetActive(false);
  if (GameObject* ball = BallObject.get()) {
    // Once the ball is active, SoccerPlayer::BallInPlay finds it again and the bots resume the
    // chase.
    ball->SetActive(true);
    place(ball, 4);
    // Spin is separate from the velocity that place clears.
    if (auto* rb = ball->GetComponent<Rigidbody2D>()) rb->SetAngularVelocity(0);
  }
}

void SoccerGameController::Referi() {
  if (AudioSource* s = Source.get()) {
    // Goal turns the shared source down to 0.45, so the whistle sets its own volume again.
    s->volume = kSourceVolume;
    s->PlayOneShot(ReferiSound);
  }
}

void SoccerGameController::RedGoal() { Goal(Team::Red); }
void SoccerGameController::BlueGoal() { Goal(Team::Blue); }

void SoccerGameController::Goal(Team team) {
  if (AudioSource* s = Source.get()) {
    s->volume = kGoalVolume;
    s->PlayOneShot(GoalSound);
  }
  // Team serves as the index, so Red must be 0 and Blue 1 to match the array's order.
  if (GameObject* g = GoalAnimation[size_t(team)].get()) g->SetActive(true);
  AddGoal(team);
  // Read after AddGoal, because the text and the win test below need this goal counted.
  int goals = team == Team::Red ? RedGoals : BlueGoals;
  for (auto& t : team == Team::Red ? RedGoalsText : BlueGoalsText)
    if (Text* x = t.get()) x->SetText(std::to_string(goals));
  // With the ball inactive, bots stand still until SetTransform brings it back.
  if (GameObject* ball = BallObject.get()) ball->SetActive(false);
  // At 2 goals another kick-off is queued; at 3 the test fails, the match ends and the ball stays
  // hidden.
  if (goals < kGoalsToWin) {
    Invoke("SetTransform", kKickOffAfterGoal);
    Invoke("Referi", kWhistleAfterGoal);
  } else {
    GameOver();
  }
}

void SoccerGameController::Register(Module& m) {
  TeamMatch::Fields(m.Type<SoccerGameController>("SoccerGameController"))
      .Field("AiPlayer", &SoccerGameController::AiPlayer)
      .Field("JoystickObject", &SoccerGameController::JoystickObject)
      .Field("Gametransform", &SoccerGameController::Gametransform)
      .Field("BallObject", &SoccerGameController::BallObject)
      .Field("GoalAnimation", &SoccerGameController::GoalAnimation)
      .Field("RedGoalsText", &SoccerGameController::RedGoalsText)
      .Field("BlueGoalsText", &SoccerGameController::BlueGoalsText)
      .Field("GoalSound", &SoccerGameController::GoalSound)
      .Field("ReferiSound", &SoccerGameController::ReferiSound)
      .Field("Sound1", &SoccerGameController::Sound1)
      .Field("Sound2", &SoccerGameController::Sound2)
      .Field("Sound3", &SoccerGameController::Sound3)
      .Op("RedGoal", &SoccerGameController::RedGoal)
      .Op("BlueGoal", &SoccerGameController::BlueGoal)
      .Op("SetTransform", &SoccerGameController::SetTransform)
      .Op("Referi", &SoccerGameController::Referi)
      .SceneCheck([](const SoccerGameController& c, const World& w) {
        std::vector<std::string> problems;
        // Same order as the indexes SetTransform uses, so a message names the right point.
        static const char* const kPoints[5] = {"Red", "Blue", "Green", "Yellow", "the ball"};
        for (int i = 0; i < 5; ++i)
          if (!c.Gametransform[size_t(i)])
            problems.push_back("Gametransform: kick-off point " + std::to_string(i) + " (" + kPoints[i] +
                               ") is not set");
        if (!c.BallObject)
          problems.push_back("BallObject: no ball is set");
        else if (!c.BallObject->GetComponent<BallScript>())
          problems.push_back("BallObject: " + c.BallObject->Path() + " has no BallScript");
        for (const char* tag : {"RedTeam", "BlueTeam"}) {
          bool goal = false;
          // One tagged object with a trigger collider is enough; a solid collider alone does not
          // count as a goal.
          for (GameObject* o : w.Objects())
            if (o && o->CompareTag(tag))
              for (auto* col : o->GetComponents<Collider2D>()) goal = goal || col->isTrigger;
          if (!goal)
            problems.push_back(std::string("BallObject: no goal in the scene (a trigger collider tagged \"") + tag +
                               "\")");
        }
        return problems;
      });
}

}  // namespace pg
