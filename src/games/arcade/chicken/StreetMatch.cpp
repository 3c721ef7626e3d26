/*
 * Picks the walker, joystick, home and badge of a seat, then keeps scores and walkers in order
 * while the match runs. Scores flow one way: FixedUpdate compares ColorCount with shown_, writes
 * the label and zeroes the plate's value on a rise, and Update counts that value up again. The
 * Start and Update overrides run ScoreMatch's version first and then work on its result.
 */
#include "StreetMatch.h"

#include "ChikkenPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pg {
using namespace eng;

void StreetMatch::SetBot(GameObject& walker, bool bot) {
  if (auto* w = walker.GetComponent<ChikkenPlayer>()) w->IsAIPlayer = bot;
}

void StreetMatch::SetMove(GameObject& walker, bool move) {
  if (auto* w = walker.GetComponent<ChikkenPlayer>()) w->IsSMove = move;
}

// Seat 0 has no bot walker, so the bot list is shifted by one: seat 2 as a bot is AiPlayer[1], and
// seat 0 as a bot gives null.
GameObject* StreetMatch::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  return seat > 0 ? AiPlayer[size_t(seat - 1)].get() : nullptr;
}

void StreetMatch::OnSeatActive(int seat, bool bot, GameObject&) {
  if (!bot)
    if (GameObject* j = JoystickObject[size_t(seat)].get()) j->SetActive(true);
  for (auto* shown : {&HomeObject, &ScoreBadge})
    if (GameObject* o = (*shown)[size_t(seat)].get()) o->SetActive(true);
}

void StreetMatch::Start() {
  ScoreMatch::Start();
  SortBySeat(ActivePlayers);
  // Copied after the sort, so both lists hold the seats in the same order.
  Players = ActivePlayers;
}

namespace {
// The plate a score label sits on, or null.
Image* PlateOf(Text& label) {
  Transform* parent = label.transform().parent();
  return parent ? parent->gameObject().GetComponent<Image>() : nullptr;
}
}  // namespace

void StreetMatch::Update() {
  ScoreMatch::Update();
  for (auto& t : ColorText)
    if (Text* label = t.get())
      if (Image* plate = PlateOf(*label)) plate->value = std::min(plate->value + Time::deltaTime, 100.0f);
}

void StreetMatch::KeepInside(GameObject& walker) const {
  auto* body = walker.GetComponent<Rigidbody2D>();
  if (!body) return;
  constexpr float kMargin = 0.35f;  // about a walker's radius
  const Vec2 at = body->position();
  if (std::fabs(at.x) <= PlayArea.x && std::fabs(at.y) <= PlayArea.y) return;
  // The target lies a margin inside the wall, so the next step's check passes: with PlayArea.x at
  // 6.25, a walker at x = 7 goes to 5.9.
  const Vec2 in{std::clamp(at.x, -PlayArea.x + kMargin, PlayArea.x - kMargin),
                std::clamp(at.y, -PlayArea.y + kMargin, PlayArea.y - kMargin)};
  body->MovePosition(in);
  body->SetVelocity({0, 0});
}

void StreetMatch::FixedUpdate() {
  for (auto& w : ActivePlayers)
    if (GameObject* walker = w.get()) KeepInside(*walker);
  for (int s = 0; s < kSeats; ++s) {
    Text* label = ColorText[size_t(s)].get();
    if (!label) continue;
    label->SetText(std::to_string(ColorCount[size_t(s)]));
    // A drop in the score changes the text but starts no flash.
    if (ColorCount[size_t(s)] > shown_[size_t(s)])
      if (Image* plate = PlateOf(*label)) plate->value = 0;
    shown_[size_t(s)] = ColorCount[size_t(s)];
  }
}

}  // namespace pg
