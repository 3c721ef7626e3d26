#include "RaceGameController.h"

#include "RaceDriver.h"
#include "RaceRules.h"
#include "RaceTrack.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
bool Gone(const Ref<GameObject>& r) { return !r || r->destroyRequested(); }
}  // namespace

void RaceGameController::SetMove(GameObject& car, bool move) {
  if (auto* d = car.GetComponent<RaceDriver>()) d->IsSMove = move;
}

GameObject* RaceGameController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  return seat > 0 ? AIPlayer[size_t(seat - 1)].get() : nullptr;
}

void RaceGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  if (!bot)
    if (GameObject* j = PlayerJoystick[size_t(seat)].get()) j->SetActive(true);
  if (GameObject* l = LapLabel[size_t(seat)].get()) l->SetActive(true);
}

void RaceGameController::Start() {
  MatchController::Start();
  // Release and stop address the cars by seat, so keep them in seat order whatever the scene order.
  SortBySeat(ActivePlayers);
  // Only the elimination race keeps a list of the cars still playing for the win.
  Players.clear();
  ListNumber = 0;
  if (PlayerPrefs::GetInt(keys::GameMode) == 1) {
    Players = ActivePlayers;
    NeedPlayersCount = int(Players.size());
  }
}

void RaceGameController::Update() {
  std::erase_if(ActivePlayers, [](const Ref<GameObject>& p) { return !p; });
  std::erase_if(Players, [](const Ref<GameObject>& p) { return !p; });
  if (DeadlineLeft < 0 || IsGameOver) return;
  DeadlineLeft = std::max(0.0f, DeadlineLeft - Time::deltaTime);
  ShowDeadline(true);
  if (DeadlineLeft > 0) return;
  for (const std::string& n : Unfinished()) Names.push_back(n);
  FinishTournament(Names);
}

std::vector<std::string> RaceGameController::Unfinished() const {
  std::vector<const RaceDriver*> left;
  for (auto& r : ActivePlayers)
    if (r && std::find(Names.begin(), Names.end(), r->name) == Names.end())
      if (auto* d = r->GetComponent<RaceDriver>()) left.push_back(d);
  std::stable_sort(left.begin(), left.end(), [](const RaceDriver* a, const RaceDriver* b) {
    return a->Laps != b->Laps ? a->Laps > b->Laps : a->TrackCont > b->TrackCont;
  });
  std::vector<std::string> out;
  for (const RaceDriver* d : left) out.push_back(d->gameObject().name);
  return out;
}

void RaceGameController::FinishTournament(const std::vector<std::string>& order) {
  if (!BeginGameOver()) return;
  if (!order.empty())
    if (int seat = SeatOfName(order.front()); seat >= 0) {
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
      WritePoints(seat, 3);
      WinnerFlag[size_t(seat)] = true;
    }
  StopAll();
  for (const PointsWrite& w : FinishingPoints(PlayerNumers, NeedBot, order, WinnerFlag)) WritePoints(w.seat, w.points);
  if (GameObject* p = GameOverPanel.get()) p->SetActive(true);
  if (GameObject* m = BGMusic.get()) m->SetActive(false);
  ShowDeadline(false);
  Invoke("GetCount", 3);
  IsStart = false;
  IsGameOver = true;
}

void RaceGameController::CheckPlayer() {
  int n = NeedPlayersCount, k = LastPlayer;
  LastPlayer = k + 1;
  if (n == 2) {
    IGameOver();
    return;
  }
  if (n == 3) {
    if (Counter % 2 == 1) NeedPlayersCount = 2;
    ++Counter;
  }
  if (n != 3 && n != 4) return;
  std::erase_if(Players, [&](const Ref<GameObject>& p) { return Gone(p) || p->name == PlayerName; });
  // The crossing that leaves one car behind blows that car up.
  if (k + 2 >= int(ActivePlayers.size())) {
    RemovePlayer();
    LastPlayer = 0;
  }
}

void RaceGameController::Eliminate(const std::string& name) {
  for (auto& r : ActivePlayers) {
    GameObject* car = r.get();
    if (!car || car->destroyRequested() || car->name != name) continue;
    if (ExplosionPrefab)
      World::Current()->Instantiate(ExplosionPrefab, car->transform.position(), car->transform.rotation());
    World::Current()->Destroy(car);
  }
  Eliminated.push_back(name);
}

void RaceGameController::RemovePlayer() {
  // Within 0.2 s of the last elimination the list is still empty: nobody goes.
  if (!Players.empty() && Players.front()) Eliminate(Players.front()->name);
  Players.clear();
  Invoke("ResetList", 0.2f);
}

void RaceGameController::ResetList() {
  Players.clear();
  for (auto& r : ActivePlayers)
    if (!Gone(r)) Players.push_back(r);
}

void RaceGameController::StopAll() {
  for (auto& r : ActivePlayers)
    if (GameObject* o = r.get()) SetMove(*o, false);
}

void RaceGameController::IGameOver() {
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  const int mode = PlayerPrefs::GetInt(keys::GameMode), cups = IsCups();
  if (mode == 1) {
    std::erase_if(Players, [&](const Ref<GameObject>& p) { return Gone(p) || p->name == PlayerName; });
    if (!Players.empty()) Eliminate(Players.front()->name);
    Players.clear();
  }
  if (cups == 1) {
    // An elimination race never sees every car home and its game over is always the final one;
    // its order is the winner, then the cars in reverse order of elimination.
    std::vector<std::string> order = mode == 1 ? EliminationOrder(PlayerName, Eliminated) : Names;
    if (mode == 1 || (!order.empty() && order.size() >= ActivePlayers.size())) {
      if (mode == 1) Names = order;
      FinishTournament(order);
    } else {
      if (mode == 0) Park(PlayerName);
      if (FinishDeadline > 0 && DeadlineLeft < 0) {
        // The first car home starts the clock for the others.
        DeadlineLeft = FinishDeadline;
        ShowDeadline(true);
      }
    }
    // Every finish of a tournament race asks for the banner and an interstitial.
    GameServices::ShowBannerAndInterstitial();
  } else if (cups == 0 && EndSingleMatch()) {
    GameServices::ShowBannerAndInterstitial();
  }
}

void RaceGameController::ShowDeadline(bool shown) {
  for (auto& t : DeadlineText)
    if (Text* x = t.get()) x->SetText(FormatTimer(DeadlineLeft));
  for (auto& p : DeadlinePanel)
    if (GameObject* o = p.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void RaceGameController::Park(const std::string& name) {
  GameObject* car = nullptr;
  for (auto& r : ActivePlayers)
    if (r && r->name == name) car = r.get();
  auto* track = World::Current()->FindObjectOfType<RaceTrack>();
  std::vector<GameObject*> lines = World::Current()->FindGameObjectsWithTag("Finish");
  if (!car || !track || !track->geometry() || lines.empty()) return;
  const TrackGeometry& g = *track->geometry();
  Vec2 line = lines.front()->transform.position().xy();
  Vec2 ahead = g.TangentAt(line), left{-ahead.y, ahead.x};
  // The side of the line with more room off the road, then one car length back for each car home.
  float off = track->Width * 0.5f + ParkOffset;
  Vec2 spot = line + left * off;
  if (Vec2 other = line - left * off; g.DistanceToCentre(other) > g.DistanceToCentre(spot)) spot = other;
  spot = spot + ahead * (0.5f - 1.0f * float(parked_++));
  // Off the road it touches nothing: its wheels go, and it rolls to its spot.
  if (Transform* wheels = car->transform.Find("Wheels")) wheels->gameObject().SetActive(false);
  if (auto* rb = car->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
  Vec2 from = car->transform.position().xy();
  float z = car->transform.position().z;
  Ref<GameObject> ref(car);
  Tween::Value(car, 0, 1, 0.6f, [ref, from, spot, z](float u) {
    if (GameObject* c = ref.get()) c->transform.SetPosition({from + (spot - from) * (u * (2 - u)), z});
  });
}

void RaceGameController::ActivateGameOver() { EndSingleMatch(); }

bool RaceGameController::EndSingleMatch() {
  // A second car crossing the line after the end (or a second elimination call) changes nothing.
  if (!BeginGameOver()) return false;
  for (auto& r : ActivePlayers)
    if (r && r->name == PlayerName) Players.push_back(r);
  ListNumber = int(Players.size());
  if (GameObject* p = GameOverPanel.get()) p->SetActive(true);
  if (GameObject* m = BGMusic.get()) m->SetActive(false);
  Invoke("GetButtons", 2);
  if (ListNumber == 1) {
    if (int seat = SeatOfName(PlayerName); seat >= 0)
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
    if (Players.size() == 1 && PlayerPrefs::GetInt(keys::GameMode) == 1) {
      if (GameObject* o = Players.front().get()) SetMove(*o, false);
    } else {
      StopAll();
    }
  } else if (ListNumber >= 2) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
    StopAll();
  }
  IsStart = false;
  IsGameOver = true;
  return true;
}

void RaceGameController::Register(Module& m) {
  // The race's own game over and fields, on top of the shared lifecycle.
  auto c = MatchController::Fields(m.Type<RaceGameController>("RaceGameController"));
  c.Field("AIPlayer", &RaceGameController::AIPlayer)
      .Field("PlayerJoystick", &RaceGameController::PlayerJoystick)
      .Field("LapLabel", &RaceGameController::LapLabel)
      .Field("ExplosionPrefab", &RaceGameController::ExplosionPrefab)
      .Field("Sound1", &RaceGameController::Sound1)
      .Field("Sound2", &RaceGameController::Sound2)
      .Field("Sound3", &RaceGameController::Sound3)
      .Field("FinishDeadline", &RaceGameController::FinishDeadline)
      .Field("DeadlinePanel", &RaceGameController::DeadlinePanel)
      .Field("DeadlineText", &RaceGameController::DeadlineText)
      .Field("ParkOffset", &RaceGameController::ParkOffset)
      .Op("IGameOver", &RaceGameController::IGameOver)
      .Op("CheckPlayer", &RaceGameController::CheckPlayer)
      .Op("ActivateGameOver", &RaceGameController::ActivateGameOver)
      .Op("RemovePlayer", &RaceGameController::RemovePlayer)
      .Op("ResetList", &RaceGameController::ResetList);
}

}  // namespace pg
