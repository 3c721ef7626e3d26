/*
 * Runs the two-team scoreboard, where each team's single total is shown at two positions. Awake
 * loads the totals, then RedOn, BlueOn and EndTournament follow one another by delayed calls,
 * about 4.7 seconds in all (0.2 + 2 + 2.5).
 */
#include "TournamentScriptVS.h"

namespace pg {
using namespace eng;

void TournamentScriptVS::Awake() {
  Scoreboard::Awake();
  // Only entries 0 and 1 hold team totals; the zeros fill the seats that Crowned expects.
  ColorCount = {PlayerPrefs::GetInt(kPlayerCountKeys[0]), PlayerPrefs::GetInt(kPlayerCountKeys[1]), 0, 0};
  for (int p : kRedPositions) ShowTotal(p, ColorCount[0]);
  for (int p : kBluePositions) ShowTotal(p, ColorCount[1]);
  ReadSession();
}

void TournamentScriptVS::Start() { Invoke("RedOn", 0.2f); }

void TournamentScriptVS::RedOn() {
  Reveal({kRedPositions[0], kRedPositions[1]}, PlayerPrefs::GetInt(kNewCountKeys[0]), 0);
  Invoke("BlueOn", 2);
}

void TournamentScriptVS::BlueOn() {
  Reveal({kBluePositions[0], kBluePositions[1]}, PlayerPrefs::GetInt(kNewCountKeys[1]), 1);
  Invoke("EndTournament", 2.5f);
}

void TournamentScriptVS::EndTournament() {
  PlayerPrefs::SetInt(kPlayerCountKeys[0], ColorCount[0]);
  PlayerPrefs::SetInt(kPlayerCountKeys[1], ColorCount[1]);
  auto adv = TournamentRules::AfterMatchVS(TournamentLevelCount);
  if (adv.kind != TournamentRules::Advance::Final) {
    Continue(adv);
    return;
  }
  // Indexes here are teams, not positions: a 4 to 4 tie sets both flags and crowns positions 0, 3,
  // 1 and 2.
  auto crowned = TournamentRules::Crowned(ColorCount);
  std::vector<int> winners;
  if (crowned[0])
    for (int p : kRedPositions) winners.push_back(p);
  if (crowned[1])
    for (int p : kBluePositions) winners.push_back(p);
  Crown(winners);
}

void TournamentScriptVS::Register(eng::Module& m) {
  Scoreboard::Fields(m.Type<TournamentScriptVS>("TournamentScriptVS"));
}

}  // namespace pg
