#include "MatchRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pg {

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
  std::array<bool, kSeats> flag{};
  for (int s = 0; s < kSeats; ++s)
    if (scores[size_t(s)] == r.top) {
      r.winners[size_t(s)] = true;
      if (tournament) {
        r.writes.push_back({s, 3});
        flag[size_t(s)] = true;
      }
    }
  if (!tournament) return r;
  std::vector<int> placePoints;
  if (participants == 4)
    placePoints = {3, 2, 1, 0};
  else if (participants == 3)
    placePoints = {3, 2, 0};
  else if (participants == 2)
    placePoints = {3, 0};
  else
    return r;
  std::array<int, kSeats> sorted = scores;
  std::sort(sorted.begin(), sorted.end(), std::greater<int>());
  for (size_t place = 0; place < placePoints.size(); ++place) {
    for (int s = 0; s < participants; ++s) {
      if (scores[size_t(s)] != sorted[place]) continue;
      if (!flag[size_t(s)]) r.writes.push_back({s, placePoints[place]});
      break;
    }
  }
  return r;
}

std::string FormatTimer(float seconds) {
  int total = std::max(0, int(std::floor(seconds)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", std::min(total / 60, 99), total % 60);
  return buf;
}

}  // namespace pg
