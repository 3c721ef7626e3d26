/*
 * Turns a match's settings, results and scores into seat assignments and tournament points,
 * without touching the scene or stored settings. The inputs fully determine each result, and
 * points come back as a list of writes for the caller to apply. Two rankings work from ordered
 * name lists and one from scores; the latter two share one place table.
 */
#include "MatchRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pg {

// With one person the other three seats are bots whatever nb says; nb counts only for two or three
// people, where 1 fills the empty seats with bots. Any other pn leaves every seat inactive.
SeatSetup SeatActivation(int pn, int nb) {
  SeatSetup s;
  auto all = [&] { s.active = {true, true, true, true}; };
  switch (pn) {
    case 1:
      all();
      s.bot = {false, true, true, true};
      break;
    case 2:
      if (nb == 1) {
        all();
        s.bot = {false, false, true, true};
      } else
        s.active = {true, true, false, false};
      break;
    case 3:
      if (nb == 1) {
        all();
        s.bot = {false, false, false, true};
      } else
        s.active = {true, true, true, false};
      break;
    case 4:
      all();
      break;
    default:
      break;
  }
  return s;
}

std::vector<PointsWrite> EliminationPoints(int pn, int nb, const std::vector<std::string>& names,
                                           const std::array<bool, kSeats>& winner) {
  std::vector<PointsWrite> out;
  // Points per elimination position and the seats each position may name.
  std::vector<int> points;
  int seatsLooked = 0;
  if (pn == 1 || pn == 4 || ((pn == 2 || pn == 3) && nb == 1)) {
    points = {0, 1, 2};
    seatsLooked = 4;
  } else if (pn == 2) {
    points = {0};
    seatsLooked = 2;
  } else if (pn == 3) {
    points = {0, 2};
    seatsLooked = 3;
  } else {
    return out;
  }
  // A skipped name still uses up its position, so the others keep their points: with four seats,
  // the second knocked out gets 1 even if the first entry is no seat.
  for (size_t pos = 0; pos < points.size() && pos < names.size(); ++pos) {
    int seat = SeatOfName(names[pos]);
    if (seat < 0 || seat >= seatsLooked || winner[size_t(seat)]) continue;
    out.push_back({seat, points[pos]});
  }
  return out;
}

RankingResult ScoreRanking(const std::array<int, kSeats>& scores, int participants, bool tournament) {
  RankingResult r;
  r.top = *std::max_element(scores.begin(), scores.end());
  if (r.top == 0) {
    r.draw = true;
    if (tournament)
      for (int s = 0; s < kSeats; ++s) r.writes.push_back({s, 0});
    return r;
  }
  for (int s = 0; s < kSeats; ++s)
    if (scores[size_t(s)] == r.top) {
      r.winners[size_t(s)] = true;
      if (tournament) r.writes.push_back({s, 3});
    }
  if (!tournament) return r;
  const std::vector<int> placePoints = PlacePoints(participants);
  if (placePoints.empty()) return r;
  // Seats with equal scores share their place: each one below the top gets that place's points,
  // so every seat in play is written and none keeps the last match's value.
  for (int s = 0; s < participants; ++s) {
    // Scores 5, 3, 3, 1 with four participants: the top seat already has its 3, both seats on 3
    // have one ahead and get 2, and the last has three ahead and gets 0.
    if (r.winners[size_t(s)]) continue;
    int ahead = 0;
    for (int o = 0; o < participants; ++o) ahead += scores[size_t(o)] > scores[size_t(s)];
    r.writes.push_back({s, placePoints[size_t(std::min(ahead, int(placePoints.size()) - 1))]});
  }
  return r;
}

std::vector<int> PlacePoints(int seatsInPlay) {
  switch (seatsInPlay) {
    case 4:
      return {3, 2, 1, 0};
    case 3:
      return {3, 2, 0};
    case 2:
      return {3, 0};
    default:
      return {};
  }
}

std::vector<PointsWrite> FinishingPoints(int playerNumers, int needBot, const std::vector<std::string>& order,
                                         const std::array<bool, kSeats>& winner) {
  std::vector<int> table;
  if (playerNumers == 2 && needBot != 1)
    table = PlacePoints(2);
  else if (playerNumers == 3 && needBot != 1)
    table = PlacePoints(3);
  else if (playerNumers >= 1 && playerNumers <= 4)
    table = PlacePoints(4);
  std::vector<PointsWrite> out;
  for (size_t i = 0; i < std::min(order.size(), table.size()); ++i) {
    int seat = SeatOfName(order[i]);
    // A flagged winner is skipped but keeps its place, so the next finisher still gets
    // second-place points.
    if (seat < 0 || winner[size_t(seat)]) continue;
    out.push_back({seat, table[i]});
  }
  return out;
}

std::string FormatTimer(float seconds) {
  // Flooring turns 65.9 into "01:05"; negative time shows "00:00", and minutes stop at 99.
  int total = std::max(0, int(std::floor(seconds)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", std::min(total / 60, 99), total % 60);
  return buf;
}

}  // namespace pg
