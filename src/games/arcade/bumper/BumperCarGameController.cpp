/*
 * Runs a last-one-standing match: balls spawn on a timer, a goal takes a life from its seat, and a
 * seat at zero lives is put out. Update works in a fixed order: life labels, spawning, the base
 * class's count of cars, then at most one knock-out. Goals come in from the balls through the four
 * team operations, which change only counters, so the explosion and the wall follow later in
 * Update. IGameOver then shows the result and, in a cup, turns the knock-out order into points.
 */
#include "BumperCarGameController.h"

#include "games/arena/soccer/soccer.h"

namespace pg {
using namespace eng;

namespace {
constexpr float kSourceVolume = 0.8f;
}

// Returns a reference so that Goal can count down in place. Seats run Red, Blue, Green, Yellow; a
// number outside 0 to 2 lands on Yellow, so callers must keep to 0 to 3.
int& BumperCarGameController::Lives(int seat) {
  switch (seat) {
    case 0:
      return RedCount;
    case 1:
      return BlueCount;
    case 2:
      return GreenCount;
    default:
      return YellowCount;
  }
}

bool& BumperCarGameController::KnockedOut(int seat) {
  switch (seat) {
    case 0:
      return IsRed;
    case 1:
      return IsBlue;
    case 2:
      return IsGreen;
    default:
      return IsYellow;
  }
}

bool& BumperCarGameController::Listed(int seat) {
  switch (seat) {
    case 0:
      return IsRedTrue;
    case 1:
      return IsBlueTrue;
    case 2:
      return IsGreenTrue;
    default:
      return IsYellowTrue;
  }
}

void BumperCarGameController::SetBot(GameObject& car, bool bot) {
  if (auto* p = car.GetComponent<BallPlayerscript>()) p->IsAIPlayer = bot;
}

void BumperCarGameController::SetMove(GameObject& car, bool move) {
  if (auto* p = car.GetComponent<BallPlayerscript>()) p->IsMove = move;
}

void BumperCarGameController::OnSeatActive(int seat, bool, GameObject&) {
  seated_[size_t(seat)] = true;
  if (Text* t = CountText[size_t(seat)].get()) t->gameObject().SetActive(true);
  // The lane lines have Yellow before Green, unlike the arrays in seat order, so Green (seat 2)
  // uses entry 3.
  if (GameObject* l = PlayerLines[size_t(bumper::LaneIndex(seat))].get()) l->SetActive(true);
}

void BumperCarGameController::Start() {
  // The base Start has to come first: the loop below takes a seat not yet marked in seated_ for an
  // empty one and walls its goal.
  MatchController::Start();
  // A side nobody drives is walled from the start (with a number of players the match knows).
  if (PlayerNumers >= 1 && PlayerNumers <= 4)
    for (int seat = 0; seat < kSeats; ++seat)
      if (!seated_[size_t(seat)])
        if (GameObject* w = WallLines[size_t(seat)].get()) w->SetActive(true);
  if (AudioSource* s = Source.get()) s->volume = kSourceVolume;
  timer = kFirstTimer;
}

void BumperCarGameController::Update() {
  for (int seat = 0; seat < kSeats; ++seat)
    if (Text* t = CountText[size_t(seat)].get()) t->SetText(std::to_string(Lives(seat)));
  if (IsStart) SpawnBalls();
  MatchController::Update();  // the cars still in, and game over with one or none left
  KnockOutOne();
}

void BumperCarGameController::SpawnBalls() {
  timer += Time::deltaTime;
  // The timer keeps growing while four balls are counted, so once the wait is over, a goal that
  // frees a place brings the next ball without a fresh delay.
  if (timer < kSpawnEvery || BallCount >= kMaxBalls || BallTransform.empty() || !BallPrefab) return;
  GameObject* at = BallTransform[size_t(Random::Range(0, int(BallTransform.size())))].get();
  // An empty spawn point leaves the timer as it is, so the next frame draws again.
  if (!at) return;
  World::Current()->Instantiate(BallPrefab, at->transform.position(), at->transform.rotation());
  timer = 0;
  ++BallCount;
}

void BumperCarGameController::KnockOutOne() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Lives(seat) != 0 || KnockedOut(seat)) continue;
    for (auto& ref : Players) {
      GameObject* car = ref.get();
      if (!car || car->name != PlayerNames[size_t(seat)]) continue;
      // The name is taken before the car is destroyed, and Listed keeps a seat from entering the
      // list twice.
      if (IsCups() == 1 && !Listed(seat)) {
        AddName(car->name);
        Listed(seat) = true;
      }
      if (ExplosionPrefab) World::Current()->Instantiate(ExplosionPrefab, car->transform.position(), Quat{});
      World::Current()->Destroy(car);
      if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
    }
    if (GameObject* l = PlayerLines[size_t(bumper::LaneIndex(seat))].get()) l->SetActive(false);
    if (GameObject* w = WallLines[size_t(seat)].get()) w->SetActive(true);
    KnockedOut(seat) = true;
    // One seat per call: if Blue and Green reach zero together, Blue goes out now and Green on the
    // next frame, so the list has a definite order.
    return;
  }
}

void BumperCarGameController::IGameOver() {
  if (!BeginGameOver()) return;
  ShowGameOverPanel();
  for (auto& c : Colliders)
    if (GameObject* o = c.get()) o->SetActive(false);
  const int cups = IsCups();
  if (ListNumber == 0) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
    for (int s = 0; s < kSeats; ++s) WritePoints(s, 0);
  } else if (ListNumber == 1 && Players.front()) {
    GameObject& last = *Players.front().get();
    int seat = SeatOf(last);
    if (seat >= 0) {
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
      if (cups == 1) WritePoints(seat, 3);
    }
    SetMove(last, false);
    // With four seats and Red, Blue, Green out in that order, they get 0, 1 and 2, beside the
    // winner's 3 written above.
    if (cups == 1 && PlayerNumers >= 1 && PlayerNumers <= 4)
      for (const PointsWrite& w : bumper::KnockOutPoints(PlayerNumers, NeedBot, Names)) WritePoints(w.seat, w.points);
  }
  GameServices::ShowBannerAndInterstitial();
}

void BumperCarGameController::Goal(int seat) {
  // The ball stops counting here, although it stays in the scene while it sinks, so its
  // replacement need not wait for its removal.
  if (BallCount > 0) --BallCount;
  int& lives = Lives(seat);
  // Stopping at zero matters: KnockOutOne tests for exactly 0 and would miss a negative count.
  if (lives > 0) --lives;
}

void BumperCarGameController::RedTeam() { Goal(0); }
void BumperCarGameController::BlueTeam() { Goal(1); }
void BumperCarGameController::GreenTeam() { Goal(2); }
void BumperCarGameController::YellowTeam() { Goal(3); }

void BumperCarGameController::Register(Module& m) {
  MatchController::Fields(m.Type<BumperCarGameController>("BumperCarGameController"))
      .Field("PlayerLines", &BumperCarGameController::PlayerLines)
      .Field("WallLines", &BumperCarGameController::WallLines)
      .Field("CountText", &BumperCarGameController::CountText)
      .Field("BallPrefab", &BumperCarGameController::BallPrefab)
      .Field("BallTransform", &BumperCarGameController::BallTransform)
      .Field("ExplosionPrefab", &BumperCarGameController::ExplosionPrefab)
      .Field("Colliders", &BumperCarGameController::Colliders)
      .Field("Sound1", &BumperCarGameController::Sound1)
      .Field("Sound2", &BumperCarGameController::Sound2)
      .Field("Sound3", &BumperCarGameController::Sound3)
      .Op("RedTeam", &BumperCarGameController::RedTeam)
      .Op("BlueTeam", &BumperCarGameController::BlueTeam)
      .Op("GreenTeam", &BumperCarGameController::GreenTeam)
      .Op("YellowTeam", &BumperCarGameController::YellowTeam);
}

}  // namespace pg
