/*
 * Runs the four-seat scoreboard as a chain of delayed calls. Awake loads the saved totals into
 * ColorCount, Start sets off RedOn, and each SeatOn reveals one seat and asks AfterReveal for the
 * next step. The chain ends in EndTournament, which saves the totals and then continues or crowns.
 */
#include "TournamentScript.h"

namespace pg {
using namespace eng;

void TournamentScript::Awake() {
  Scoreboard::Awake();
  NeedBot = PlayerPrefs::GetInt(keys::NeedBot);
  for (int s = 0; s < kSeats; ++s) {
    ColorCount[size_t(s)] = PlayerPrefs::GetInt(kPlayerCountKeys[size_t(s)]);
    ShowTotal(s, ColorCount[size_t(s)]);
  }
  ReadSession();
}

void TournamentScript::Start() { Invoke("RedOn", 0.2f); }

int TournamentScript::MatchCount() const { return PlayerPrefs::GetInt(keys::IsBigTournament) == 1 ? 5 : 3; }

void TournamentScript::SeatOn(int seat) {
  Reveal({seat}, PlayerPrefs::GetInt(kNewCountKeys[size_t(seat)]), seat);
  TournamentRules::Step next = TournamentRules::AfterReveal(seat, PlayerNumers, NeedBot);
  // The step comes back as an operation name, so names in AfterReveal must match the ones
  // registered for this type. An empty name ends the chain.
  if (!next.op.empty()) Invoke(next.op, next.delay);
}

void TournamentScript::RedOn() { SeatOn(0); }
void TournamentScript::BlueOn() { SeatOn(1); }
void TournamentScript::GreenOn() { SeatOn(2); }
void TournamentScript::YellowOn() { SeatOn(3); }

void TournamentScript::EndTournament() {
  // Saved before the branch, so the next scoreboard's Awake can start from these totals.
  for (int s = 0; s < kSeats; ++s) PlayerPrefs::SetInt(kPlayerCountKeys[size_t(s)], ColorCount[size_t(s)]);
  auto adv = TournamentRules::AfterMatch(TournamentLevelCount, PlayerPrefs::GetInt(keys::IsBigTournament));
  if (adv.kind != TournamentRules::Advance::Final) {
    Continue(adv);
    return;
  }
  std::vector<int> winners;
  auto crowned = TournamentRules::Crowned(ColorCount);
  for (int s = 0; s < kSeats; ++s)
    if (crowned[size_t(s)]) winners.push_back(s);
  Crown(winners);
}

void TournamentScript::Register(eng::Module& m) {
  // GreenOn and YellowOn exist on this board and not on the two-team one, so they are added here.
  Scoreboard::Fields(m.Type<TournamentScript>("TournamentScript")
                         .Op("GreenOn", &TournamentScript::GreenOn)
                         .Op("YellowOn", &TournamentScript::YellowOn));
}

}  // namespace pg
