/*
 * Runs an air hockey match from seat layout to final goal. Start writes each half and mallet zone
 * into scene markers, then lets the base class set up the seats through the overridden hooks.
 * StartGame pushes the puck off; after that the puck reports back through Goal and FaceOff, which
 * place it still and schedule Serve by name. RedGoals, BlueGoals, IsStart and IsGameOver decide
 * what counts, and ShowScore copies the score and clock to the art every frame.
 */
#include "HockeyGameController.h"

#include "HockeyMallet.h"
#include "games/track/steering/AiScript.h"

#include <string>

namespace pg {
using namespace eng;

namespace {
constexpr float kServeY = 1.6f;       // serve spots this far from the centre line
constexpr float kServeSpeed = 1.6f;   // the push a serve gives the puck
constexpr float kGoalDeadTime = 0.5f; // a puck still in the mouth scores once

// Writes a zone into its four markers in the child order top, bottom, left, right.
// HockeyMallet::ReadZone reads them back in the same order, so the two must change together. A
// holder that is absent or has fewer than four children is left as it is.
void Place(GameObject* holder, const HockeyZone& z) {
  if (!holder || holder->transform.childCount() < 4) return;
  holder->transform.GetChild(0)->SetPosition({0, z.Up, 0});
  holder->transform.GetChild(1)->SetPosition({0, z.Down, 0});
  holder->transform.GetChild(2)->SetPosition({z.Left, 0, 0});
  holder->transform.GetChild(3)->SetPosition({z.Right, 0, 0});
}
}  // namespace

// The mallet reads this flag to choose between stick and bot control, and at its Start to decide
// whether to offer an autopilot hint.
void HockeyGameController::SetBot(GameObject& mallet, bool bot) {
  if (auto* m = mallet.GetComponent<HockeyMallet>()) m->IsAIPlayer = bot;
}

void HockeyGameController::SetMove(GameObject& mallet, bool move) {
  if (auto* m = mallet.GetComponent<HockeyMallet>()) m->IsSMove = move;
  // The bot follows the puck it is given: none holds it still.
  if (auto* ai = mallet.GetComponent<AiScript>()) ai->Puck = move ? Puck : Ref<Rigidbody2D>{};
}

// A seat owns two separate mallets, one for a person and one for a bot; this picks which of them
// plays.
GameObject* HockeyGameController::SeatObject(int seat, bool bot) {
  return (bot ? AiPlayer : Player)[size_t(seat)].get();
}

void HockeyGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  if (!bot)
    if (GameObject* j = JoystickObject[size_t(seat)].get()) j->SetActive(true);
}

void HockeyGameController::PlaceZones() {
  const SeatSetup s = SeatActivation(PlayerNumers, NeedBot);
  const std::array<int, 2> sizes = HockeyTeamSizes(s.active);
  for (int t = 0; t < 2; ++t) Place(Half[size_t(t)].get(), HockeyHalf(table, Team(t)));
  for (int seat = 0; seat < kSeats; ++seat) {
    // A team with one active seat gives that mallet the whole half; with two, each gets its own
    // side.
    const bool shares = sizes[size_t(HockeyTeamOf(seat))] > 1;
    const HockeyZone z = HockeyMalletZone(table, seat, shares);
    Place(Zone[size_t(seat)].get(), z);
    // Home: in front of its goal, in the middle of its zone; the bot's home line is this y.
    const bool red = HockeyTeamOf(seat) == Team::Red;
    // Red's lone mallet has a zone from -4.25 to -0.5 in y, so its home is y = -3.55 at x = 0.
    // When Red shares, seat 0 spans -2.9 to 0.45 and its home x is -1.225.
    const Vec3 home{(z.Left + z.Right) * 0.5f, red ? z.Down + 0.7f : z.Up - 0.7f, 0};
    for (GameObject* m : {Player[size_t(seat)].get(), AiPlayer[size_t(seat)].get()})
      if (m) m->transform.SetPosition(home);
  }
}

void HockeyGameController::Start() {
  // Zones and homes before the seats wake: the bots read theirs when they start.
  PlaceZones();
  // Shifts the view in x and y but keeps the camera's own depth.
  if (Camera* cam = Camera::main()) cam->transform().SetPosition({ViewCentre, cam->transform().position().z});
  TeamMatch::Start();
  if (Rigidbody2D* p = Puck.get()) {
    p->MovePosition({0, 0});
    p->SetVelocity({0, 0});
  }
  ShowScore();
}

void HockeyGameController::StartGame() {
  TeamMatch::StartGame();
  // The opening serve drifts towards a side drawn at random.
  servesTo = Random::Range(0, 2);
  Serve();
}

// Runs directly at the opening and through Invoke after a goal or face-off. The game-over test
// stops a delayed serve from moving the puck once the match has ended.
void HockeyGameController::Serve() {
  Rigidbody2D* p = Puck.get();
  if (!p || IsGameOver) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(ServeSound);
  // Red's half has negative y, so a serve to Red goes down and one to Blue goes up, with a small
  // random sideways drift.
  const float towards = servesTo == int(Team::Red) ? -1.0f : 1.0f;
  p->SetVelocity({Random::Range(-0.6f, 0.6f), towards * kServeSpeed});
}

void HockeyGameController::ServeTo(Team team) {
  Rigidbody2D* p = Puck.get();
  if (!p) return;
  servesTo = int(team);
  p->MovePosition({Random::Range(-0.8f, 0.8f), team == Team::Red ? -kServeY : kServeY});
  p->SetVelocity({0, 0});
  p->SetAngularVelocity(0);
  // Drops a serve still waiting from an earlier goal or face-off, so the puck gets one push after
  // a full ServeDelay.
  CancelInvoke("Serve");
  Invoke("Serve", ServeDelay);
}

void HockeyGameController::FaceOff() {
  Rigidbody2D* p = Puck.get();
  if (!p || IsGameOver) return;
  servesTo = Random::Range(0, 2);
  p->MovePosition({0, 0});
  p->SetVelocity({0, 0});
  CancelInvoke("Serve");
  Invoke("Serve", ServeDelay);
}

// Called by the puck when it enters a goal's trigger. The order matters: the goal is added before
// the score is shown and the winner checked, and a winning goal returns before another serve is
// scheduled.
void HockeyGameController::Goal(Team scorer) {
  // After a goal at 30.0 s, an entry at 30.4 s is ignored and one at 30.5 s counts. lastGoalAt
  // starts at -100 so that the first goal is not held back.
  if (!IsStart || IsGameOver || Time::time - lastGoalAt < kGoalDeadTime) return;
  lastGoalAt = float(Time::time);
  AddGoal(scorer);
  if (Log::Enabled("hockey"))
    Log::Topic("hockey", std::string(scorer == Team::Red ? "Red" : "Blue") + " scores: " + std::to_string(RedGoals) +
                             "-" + std::to_string(BlueGoals) + " at " + std::to_string(time));
  if (Rigidbody2D* p = Puck.get(); p && GoalPrefab) {
    const Vec2 at = p->position();
    // Red scores in the top goal, so its burst sits at y = 4.75 turned by 180 degrees; Blue's sits
    // at -4.75 unturned.
    const float mouth = scorer == Team::Red ? table.halfLength : -table.halfLength;
    GameObject* fx = World::Current()->Instantiate(GoalPrefab, {at.x, mouth, 0},
                                                   Quat::AboutZ(scorer == Team::Red ? 180.0f : 0.0f));
    if (auto* a = fx->GetComponent<ArtRenderer>()) a->tint = scorer == Team::Red ? SeatColors::Red() : SeatColors::Blue();
  }
  if (AudioSource* s = Source.get()) s->PlayOneShot(GoalSound);
  ShowScore();
  if (HockeyWinner(RedGoals, BlueGoals, GoalsToWin)) {
    GameOver();
    return;
  }
  // The team that let it in serves.
  ServeTo(scorer == Team::Red ? Team::Blue : Team::Red);
}

void HockeyGameController::ShowScore() {
  const int goals[2] = {RedGoals, BlueGoals};
  for (int t = 0; t < 2; ++t)
    if (ArtRenderer* a = ScoreArt[size_t(t)].get()) a->value = float(goals[t]);
  // Before play starts the clock shows the full 120 seconds instead of whatever time holds.
  const float left = IsStart || IsGameOver ? time : GameLength();
  const std::string clock = FormatTimer(left);
  for (auto& b : Board)
    if (ArtRenderer* a = b.get()) {
      // Packs both scores into one number: Red 3, Blue 5 gives 305. The two stay separable while
      // Blue has fewer than 100 goals.
      a->value = float(RedGoals * 100 + BlueGoals);
      a->text = clock;
      a->variant = left <= 10 && !IsGameOver ? 1 : 0;
    }
}

void HockeyGameController::Update() {
  TeamMatch::Update();
  ShowScore();
}

// The name "Serve" registered here is the one Invoke and CancelInvoke use; keep them the same.
void HockeyGameController::Register(Module& m) {
  TeamMatch::Fields(m.Type<HockeyGameController>("HockeyGameController"))
      .Field("AiPlayer", &HockeyGameController::AiPlayer)
      .Field("JoystickObject", &HockeyGameController::JoystickObject)
      .Field("Zone", &HockeyGameController::Zone)
      .Field("Half", &HockeyGameController::Half)
      .Field("Puck", &HockeyGameController::Puck)
      .Field("ScoreArt", &HockeyGameController::ScoreArt)
      .Field("Board", &HockeyGameController::Board)
      .Field("GoalPrefab", &HockeyGameController::GoalPrefab)
      .Field("GoalSound", &HockeyGameController::GoalSound)
      .Field("ServeSound", &HockeyGameController::ServeSound)
      .Field("GoalsToWin", &HockeyGameController::GoalsToWin)
      .Field("ServeDelay", &HockeyGameController::ServeDelay)
      .Field("ViewCentre", &HockeyGameController::ViewCentre)
      .Op("Serve", &HockeyGameController::Serve);
}

}  // namespace pg
