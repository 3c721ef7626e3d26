/*
 * Runs the mystery box: it cycles the face on show, settles which hand hit it and scores that
 * face. Hands report through Claim, then Update draws one of them and calls BoxButton, which
 * scores, locks the box and schedules BoxPlay to unlock it. PressButton is the shared gate: while
 * it is set, claims are dropped and the face stays put.
 */
#include "BoxGameController.h"

#include "Boxplayer.h"

#include "games/arcade/colordash/colordash.h"

#include <algorithm>
#include <climits>

namespace pg {
using namespace eng;

namespace {
constexpr float kFaceEvery = 0.2f;  // seconds a face shows
constexpr float kHitFreeze = 0.8f;  // seconds the box holds after a hit
// Same order as Img, so one index picks both picture and score; the bomb must stay last, as Update
// treats draw 5 as the bomb.
constexpr int kFaceValues[5] = {1, 2, 3, 5, -5};
}  // namespace

void BoxGameController::SetBot(GameObject& hand, bool bot) {
  if (auto* h = hand.GetComponent<Boxplayer>()) h->IsAIPlayer = bot;
}

void BoxGameController::SetMove(GameObject& hand, bool move) {
  if (auto* h = hand.GetComponent<Boxplayer>()) h->IsMove = move;
}

void BoxGameController::OnSeatActive(int seat, bool, GameObject&) {
  if (GameObject* b = ScoreBadge[size_t(seat)].get()) b->SetActive(true);
}

// With players on -5 and -10, an unused seat's 0 would come out on top; INT_MIN puts it below
// both.
std::array<int, kSeats> BoxGameController::Scores() const {
  std::array<int, kSeats> s = ColorCount;
  SeatSetup setup = SeatActivation(PlayerNumers, NeedBot);
  if (setup.active == std::array<bool, kSeats>{}) return s;  // nobody plays: a draw
  for (int i = 0; i < kSeats; ++i)
    if (!setup.active[size_t(i)]) s[size_t(i)] = INT_MIN;
  return s;
}

void BoxGameController::Start() {
  ScoreMatch::Start();
  // Locked until StartGame, so slaps before the match score nothing.
  PressButton = true;
}

void BoxGameController::StartGame() {
  ScoreMatch::StartGame();
  PressButton = false;
}

void BoxGameController::FixedUpdate() {
  for (int s = 0; s < kSeats; ++s)
    if (Text* t = ColorText[size_t(s)].get()) t->SetText(std::to_string(ColorCount[size_t(s)]));
}

void BoxGameController::Claim(int seat) {
  if (PressButton) return;
  // A seat enters once, so repeated contacts in a frame don't raise its odds in the draw.
  if (std::find(claims_.begin(), claims_.end(), seat) == claims_.end()) claims_.push_back(seat);
}

void BoxGameController::Update() {
  // The frame's hits score the face they found, before it changes below.
  if (!claims_.empty()) {
    PressCount = claims_[size_t(Random::Range(0, int(claims_.size())))];
    claims_.clear();
    BoxButton();
  }
  PressTimer += Time::deltaTime;
  ScoreMatch::Update();
  if (!IsStart || PressButton || PressTimer < kFaceEvery) return;
  // Draws 1 to 5: a 4 shows Img[3] and sets 5 points, a 5 shows Img[4] and sets -5.
  int draw = Random::Range(1, 6);
  for (int f = 0; f < 5; ++f)
    if (GameObject* img = Img[size_t(f)].get()) img->SetActive(f == draw - 1);
  BlockCount = kFaceValues[draw - 1];
  IsBomb = draw == 5;
  PressTimer = 0;
}

void BoxGameController::BoxButton() {
  if (PressButton) return;
  if (Animator* a = Anim.get()) a->Restart("MisteryBoxAnimation");
  if (AudioSource* s = Source.get()) s->PlayOneShot(IsBomb ? BombSound : CoinSound);
  // The pop-up rises from the box.
  Vec3 at = Anim ? Anim->transform().position() : transform().position();
  // A negative value brings its own minus sign, so only gains get the plus.
  if (GameObject* popup = World::Current()->Instantiate(TextPrefab, at, Quat::Identity()))
    SetPopupText(*popup, IsBomb ? std::to_string(BlockCount) : "+" + std::to_string(BlockCount));
  if (PressCount >= 0 && PressCount < kSeats) {
    if (GameObject* l = BoxLight[size_t(PressCount)].get()) l->SetActive(true);
    AddScore(PressCount, BlockCount);
  }
  Invoke("BoxPlay", kHitFreeze);
  PressButton = true;
}

void BoxGameController::BoxPlay() {
  for (auto& l : BoxLight)
    if (GameObject* o = l.get()) o->SetActive(false);
  PressButton = false;
  // A full timer lets Update draw a new face at once instead of showing the scored one for another
  // 0.2 s.
  PressTimer = kFaceEvery;
}

void BoxGameController::Register(Module& m) {
  ScoreMatch::Fields(m.Type<BoxGameController>("BoxGameController"))
      .Field("ColorText", &BoxGameController::ColorText)
      .Field("ScoreBadge", &BoxGameController::ScoreBadge)
      .Field("Img", &BoxGameController::Img)
      .Field("BoxLight", &BoxGameController::BoxLight)
      .Field("Anim", &BoxGameController::Anim)
      .Field("TextPrefab", &BoxGameController::TextPrefab)
      .Field("CoinSound", &BoxGameController::CoinSound)
      .Field("BombSound", &BoxGameController::BombSound)
      .Op("BoxButton", &BoxGameController::BoxButton)
      .Op("BoxPlay", &BoxGameController::BoxPlay);
}

}  // namespace pg
