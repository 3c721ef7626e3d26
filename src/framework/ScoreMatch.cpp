/*
 * Keeps a score per seat and turns the scores into banners, winner flags and points when the match
 * is awarded. Ranking goes through Scores(), so a subclass can rank on something other than
 * ColorCount.
 */
#include "ScoreMatch.h"

#include <algorithm>

namespace pg {
using namespace eng;

void ScoreMatch::Update() {
  RedValue = ColorCount[0];
  BlueValue = ColorCount[1];
  GreenValue = ColorCount[2];
  YellowValue = ColorCount[3];
  // The copies are refreshed first, so whatever the base update triggers sees the scores as of
  // this frame.
  MatchController::Update();
}

void ScoreMatch::AddScore(int seat, int points) {
  if (seat >= 0 && seat < kSeats) ColorCount[size_t(seat)] += points;
}

void ScoreMatch::AwardPoints() {
  const bool cup = IsCups() == 1;
  const std::array<int, kSeats> scores = Scores();
  TournamentArray.assign(scores.begin(), scores.end());
  std::sort(TournamentArray.begin(), TournamentArray.end(), std::greater<int>());
  RankingResult r = ScoreRanking(scores, int(ActivePlayers.size()), cup);
  if (r.draw)
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
  for (int s = 0; s < kSeats; ++s) {
    if (!r.winners[size_t(s)]) continue;
    IsWin[size_t(s)] = true;
    if (GameObject* w = WinObject[size_t(s)].get()) w->SetActive(true);
    if (cup) WinnerFlag[size_t(s)] = true;
  }
  for (const PointsWrite& w : r.writes) WritePoints(w.seat, w.points);
}

}  // namespace pg
