/*
 * Paces the boxes of a color dash match and tells the base match which walker belongs to each
 * seat. FixedUpdate runs two timers while the match is on; Update spends them, spawning a box when
 * a timer is due and its count is under the cap. A walker that takes a box calls BoxGone, which
 * lowers that count and hands the spawn point back.
 */
#include "ColorGameController.h"

#include "ColorPlayer.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr float kColorEvery = 4.3f;   // seconds between colour boxes
constexpr float kRocketEvery = 3.5f;  // seconds between rocket boxes
constexpr int kMaxColorBoxes = 2;
constexpr int kMaxRocketBoxes = 3;
}  // namespace

void ColorGameController::SetBot(GameObject& walker, bool bot) {
  if (auto* w = walker.GetComponent<ColorPlayer>()) w->IsAIPlayer = bot;
}

void ColorGameController::SetMove(GameObject& walker, bool move) {
  if (auto* w = walker.GetComponent<ColorPlayer>()) w->IsSMove = move;
}

GameObject* ColorGameController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  // Seat 0 has no bot walker, so the bot array is shifted by one: seat 3 reads AiPlayer[2].
  return seat > 0 ? AiPlayer[size_t(seat - 1)].get() : nullptr;
}

void ColorGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  if (!bot)
    if (GameObject* j = JoystickObject[size_t(seat)].get()) j->SetActive(true);
  if (GameObject* b = ScoreBadge[size_t(seat)].get()) b->SetActive(true);
}

void ColorGameController::Start() {
  ScoreMatch::Start();
  Points.assign(SpawnPosition.begin(), SpawnPosition.end());
}

void ColorGameController::StartGame() {
  ScoreMatch::StartGame();
  Invoke("FirstSpawn", 2);
}

void ColorGameController::FixedUpdate() {
  // The score texts refresh ahead of the IsStart check, so they stay current while the match is
  // not running.
  for (int s = 0; s < kSeats; ++s)
    if (Text* t = ColorText[size_t(s)].get()) t->SetText(std::to_string(ColorCount[size_t(s)]));
  if (!IsStart) return;
  ColorTimer += Time::deltaTime;
  RocketTimer += Time::deltaTime;
}

void ColorGameController::Update() {
  ScoreMatch::Update();
  if (!IsStart) return;
  // A timer keeps running while its cap is full, so a box taken after that is replaced on the next
  // Update. At most one box spawns per call: when both are due, the rocket box waits a frame.
  if (ColorTimer >= kColorEvery && ColorBoxCount <= kMaxColorBoxes - 1) {
    ++ColorBoxCount;
    ColorTimer = 0;
    Prefab = ColorBox;
    SpawnWaves();
  } else if (RocketTimer >= kRocketEvery && RocketBoxCount <= kMaxRocketBoxes - 1) {
    ++RocketBoxCount;
    RocketTimer = 0;
    Prefab = RocketBox;
    SpawnWaves();
  }
}

// Leaves ColorTimer alone, so the second colour box is due 4.3 seconds into the running match, not
// 4.3 seconds after this one.
void ColorGameController::FirstSpawn() {
  Prefab = ColorBox;
  ++ColorBoxCount;
  SpawnWaves();
}

void ColorGameController::SpawnWaves() { SpawnOnFreePoint(Prefab, Source.get()); }

void ColorGameController::AddPoint() { HandBack(AddName); }

void ColorGameController::BoxGone(bool rocketBox, const std::string& point) {
  int& count = rocketBox ? RocketBoxCount : ColorBoxCount;
  // The clamp stops an uncounted box from driving the count below zero, which would let extra
  // boxes past the cap.
  count = std::max(0, count - 1);
  AddName = point;
  AddPoint();
}

void ColorGameController::AwardPoints() {
  ScoreMatch::AwardPoints();
  // A scoreless minute zeroes the four keys even outside a tournament.
  const std::array<int, kSeats> s = Scores();
  if (IsCups() != 1 && *std::max_element(s.begin(), s.end()) == 0)
    for (int seat = 0; seat < kSeats; ++seat) WritePoints(seat, 0);
}

void ColorGameController::Register(Module& m) {
  ScoreMatch::Fields(m.Type<ColorGameController>("ColorGameController"))
      .Field("AiPlayer", &ColorGameController::AiPlayer)
      .Field("JoystickObject", &ColorGameController::JoystickObject)
      .Field("ColorText", &ColorGameController::ColorText)
      .Field("ScoreBadge", &ColorGameController::ScoreBadge)
      .Field("SpawnPosition", &ColorGameController::SpawnPosition)
      .Field("ColorBox", &ColorGameController::ColorBox)
      .Field("RocketBox", &ColorGameController::RocketBox)
      .Field("SpawnSound", &ColorGameController::SpawnSound)
      .Op("AddPoint", &ColorGameController::AddPoint)
      .Op("FirstSpawn", &ColorGameController::FirstSpawn)
      .Op("SpawnWaves", &ColorGameController::SpawnWaves);
}

}  // namespace pg
