/*
 * Runs one race from the start line to its result. Start lines up the runners, deals out the start
 * places and schedules MoveCamera, which sets IsStart and so lets Update scroll the view and count
 * who is left. A single match ends from Update: through IGameOver when at most one runner remains,
 * or through GetFinish once FinishGame has put an entry in names. A tournament match ends from
 * FixedUpdate instead, when TournamentPlayerCount reaches the number of starters, and
 * TournamentCount then writes the points.
 */
#include "RunGameController.h"

#include "PlayerScript.h"
#include "RunRules.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
// An object asked to be destroyed can still be reached through its reference, so it counts as gone
// from the request on.
bool Gone(const Ref<GameObject>& r) { return !r || r->destroyRequested(); }
constexpr float kNearScroll = 3.5f, kFarScroll = 3.0f;  // while the view scrolls
constexpr float kNearDrift = -0.5f, kFarDrift = 0.0f;   // once it has stopped
}  // namespace

void RunGameController::SetBot(GameObject& player, bool bot) {
  if (auto* r = player.GetComponent<PlayerScript>()) r->IsAIPlayer = bot;
}

void RunGameController::SetMove(GameObject& player, bool move) {
  if (auto* r = player.GetComponent<PlayerScript>()) r->IsSMove = move;
}

void RunGameController::SetBackdropSpeeds(float nearSpeed, float farSpeed) {
  if (ScrollingBackdrop* b = FP[0].get()) b->Speed = nearSpeed;
  if (ScrollingBackdrop* b = FP[1].get()) b->Speed = farSpeed;
}

void RunGameController::PlayAll(const char* clip) {
  for (auto& a : AnimList)
    if (Animator* an = a.get()) an->Play(clip);
}

void RunGameController::DropRemoved() {
  std::erase_if(Players, Gone);
  std::erase_if(AnimList, [](const Ref<Animator>& a) { return !a || a->gameObject().destroyRequested(); });
}

void RunGameController::Start() {
  MatchController::Start();
  SortBySeat(ActivePlayers);
  Players = ActivePlayers;
  transform().SetPosition(StartPos);
  // Scrolling and the count of runners left both wait for this call, so no removal can end the
  // match in the first 1.7 seconds. Register lists the operation under the same name; rename both
  // together.
  Invoke("MoveCamera", 1.7f);
  AnimList.clear();
  for (auto& a : Anim)
    if (a) AnimList.push_back(a);
  PlayAll("StayAnim");
  TournamentPlayerNumers = int(ActivePlayers.size());
  if (ShuffleStarts && ActivePlayers.size() > 1) {
    // The start places differ a little along the course; a draw decides who takes which.
    std::vector<float> xs;
    for (auto& r : ActivePlayers) xs.push_back(r->transform.position().x);
    // Shuffles from the back, swapping only x values: every place is still used exactly once, and
    // each runner keeps its own y and z.
    for (int i = int(xs.size()) - 1; i > 0; --i) std::swap(xs[size_t(i)], xs[size_t(Random::Range(0, i + 1))]);
    for (size_t i = 0; i < xs.size(); ++i) {
      Vec3 p = ActivePlayers[i]->transform.position();
      p.x = xs[i];
      ActivePlayers[i]->transform.SetPosition(p);
    }
  }
}

void RunGameController::StartGame() {
  IsSMove = true;
  if (GameObject* s = StartLaval.get()) s->SetActive(false);
  for (auto& a : Anim)
    if (Animator* an = a.get()) an->Play("RunAnimation");
  for (auto& p : Player)
    if (GameObject* o = p.get()) SetMove(*o, true);
}

void RunGameController::MoveCamera() {
  IsStart = true;
  SetBackdropSpeeds(kNearScroll, kFarScroll);
}

void RunGameController::Update() {
  if (IsStart) {
    std::erase_if(Players, Gone);
    ListNumber = int(Players.size());
    Vec3 pos = transform().position();
    if (pos.x < EndPos.x) {
      pos = pos + transform().right() * (Movespeed * Time::deltaTime);
      // A step that would reach or pass the end lands exactly on EndPos. At 4.5 units per second,
      // a 0.02 s frame moves the view 0.09.
      transform().SetPosition(pos.x < EndPos.x ? pos : EndPos);
    } else {
      transform().SetPosition(EndPos);
      SetBackdropSpeeds(kNearDrift, kFarDrift);
    }
    if (ListNumber <= 1 && !IsGameOver) {
      SetBackdropSpeeds(kNearDrift, kFarDrift);
      // Only a runner that is really left is counted: two removed in one frame leave none, and
      // counting one anyway would overshoot the tournament's tally so its end never came.
      if (ListNumber == 1) ++TournamentPlayerCount;
      // In a tournament this returns at once; there the count raised above ends the match. With
      // four starters and three removed, the survivor makes it 4 of 4 and FixedUpdate takes over.
      IGameOver();
      IsStart = false;
      IsGameOver = true;
    }
  }
  if (!names.empty() && !IsGameOver) {
    GetFinish();
    IsGameOver = true;
  }
}

void RunGameController::FixedUpdate() {
  // At or past the tally: a count that jumps by two in one step still ends the tournament match.
  if (!tournamentCounted && IsCups() == 1 && TournamentPlayerCount >= TournamentPlayerNumers) TournamentCount();
}

// Call once per runner, in finishing order: the first entry becomes the tournament's winner, and
// each call moves the tally towards its end.
void RunGameController::AddNameWinner(const std::string& name) {
  NamesWinner.push_back(name);
  ++TournamentPlayerCount;
}

void RunGameController::AddNameLuser(const std::string& name) {
  NamesLuser.push_back(name);
  ++TournamentPlayerCount;
}

// The caller sets FinishName first, since it is copied here as it stands.
void RunGameController::FinishGame() {
  IsStart = false;
  names.push_back(FinishName);
}

// Relies on the ListNumber that Update has just worked out from the pruned Players.
void RunGameController::IGameOver() {
  if (IsCups() != 0 || !BeginGameOver()) return;
  ShowGameOverPanel();
  if (ListNumber == 0) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
  } else if (ListNumber == 1 && Players.front()) {
    // Refers to the object itself, not to its list entry, so it stays usable after DropRemoved has
    // shifted the list.
    GameObject& last = *Players.front().get();
    if (int seat = SeatOf(last); seat >= 0)
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
    DropRemoved();
    if (auto* a = last.GetComponent<Animator>()) a->Play("StayAnim");
    SetMove(last, false);
  }
  GameServices::ShowBannerAndInterstitial();
}

void RunGameController::GetFinish() {
  if (IsCups() != 0 || !BeginGameOver()) return;
  ShowGameOverPanel();
  DropRemoved();
  // One entry is a clear win. Two runners crossing before the next Update leave two entries, which
  // makes a tie.
  if (names.size() == 1) {
    if (int seat = SeatOfName(FinishName); seat >= 0)
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
  } else if (GameObject* t = GameOverTie.get()) {
    t->SetActive(true);
  }
  PlayAll("StayAnim");
  for (auto& p : Players)
    if (GameObject* o = p.get()) SetMove(*o, false);
  GameServices::ShowBannerAndInterstitial();
}

void RunGameController::TournamentCount() {
  if (tournamentCounted) return;
  tournamentCounted = true;
  // The result is not needed: IGameOver and GetFinish test IsCups first, so in a tournament
  // neither gets as far as this call.
  BeginGameOver();
  IsStart = false;
  IsGameOver = true;
  GameServices::ShowBannerAndInterstitial();
  ShowGameOverPanel();
  // Pruned first, so that front() below is a runner still in the race whose name can be read.
  std::erase_if(Players, Gone);
  std::string survivor = !Players.empty() ? Players.front()->name : std::string();
  // The first to finish wins; the survivor counts only when nobody reached the line. If neither
  // gives a seat, the tie panel shows.
  std::string winner = !NamesWinner.empty() ? NamesWinner.front() : survivor;
  int seat = SeatOfName(winner);
  if (seat >= 0) {
    if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
    WritePoints(seat, 3);
    WinnerFlag[size_t(seat)] = true;
  } else if (GameObject* t = GameOverTie.get()) {
    t->SetActive(true);
  }
  DropRemoved();
  if (!Players.empty())
    if (GameObject* last = Players.front().get()) {
      if (auto* a = last->GetComponent<Animator>()) a->Play("StayAnim");
      SetMove(*last, false);
    }
  // Runs after the winner's flag is set, because RunPoints takes the flags along with both orders.
  for (const PointsWrite& w : RunPoints(NamesWinner, NamesLuser, WinnerFlag)) WritePoints(w.seat, w.points);
}

void RunGameController::Register(Module& m) {
  MatchController::Fields(m.Type<RunGameController>("RunGameController"))
      .Field("Anim", &RunGameController::Anim)
      .Field("FP", &RunGameController::FP)
      .Field("StartPos", &RunGameController::StartPos)
      .Field("EndPos", &RunGameController::EndPos)
      .Field("Movespeed", &RunGameController::Movespeed)
      .Field("StartLaval", &RunGameController::StartLaval)
      .Field("FinishLine", &RunGameController::FinishLine)
      .Field("Sound1", &RunGameController::Sound1)
      .Field("Sound2", &RunGameController::Sound2)
      .Field("Sound3", &RunGameController::Sound3)
      .Field("ShuffleStarts", &RunGameController::ShuffleStarts)
      .Required({"StartPos", "EndPos", "StartLaval", "FinishLine"})
      .Op("MoveCamera", &RunGameController::MoveCamera)
      .Op("GetFinish", &RunGameController::GetFinish)
      .Op("TournamentCount", &RunGameController::TournamentCount);
}

}  // namespace pg
