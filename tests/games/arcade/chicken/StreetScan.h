#pragma once
// Plays whole street-game matches over many seeds and sums up how the seats fared: the win share
// of each seat (a shared win counts in parts), mean scores, and how the matches ended. A tool for
// tuning the bots (the DISABLED_ scans print it), not a check.

#include "support/GameFixture.h"

#include "framework/framework.h"
#include "games/arcade/chicken/chicken.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace streettest {

struct ScanResult {
  int matches = 0;
  std::array<double, pg::kSeats> wins{};
  std::array<double, pg::kSeats> score{};
  std::array<int, pg::kSeats> scored{};  // matches in which the seat scored at least once
  std::array<double, pg::kSeats> lost{};  // loads knocked away by cars
  int early = 0;                         // matches that ended before the clock
  double longest = 0;                    // game seconds of the longest match
};

// `length`: the match's clock in seconds, to tell the matches that ended before it.
inline ScanResult Scan(const std::string& scene, float length, int people, bool bots, bool autopilot, int seeds) {
  ScanResult r;
  for (int seed = 1; seed <= seeds; ++seed) {
    pgtest::GameRun run{uint64_t(seed)};
    if (autopilot) run.engine().EnableAutopilot(uint32_t(seed) * 7 + 1);
    run.store().SetInt(pg::keys::PlayerNumers, people);
    run.store().SetInt(pg::keys::NeedBot, bots ? 1 : 0);
    if (!run.Open(scene)) return r;
    pg::StreetMatch* m = nullptr;
    run.RunUntil(
        [&] {
          m = pg::MatchController::Current<pg::StreetMatch>();
          return m && m->IsGameOver;
        },
        900);
    if (!m) continue;
    ++r.matches;
    for (auto& p : m->ActivePlayers)
      if (auto* w = p ? p->GetComponent<pg::ChikkenPlayer>() : nullptr) {
        int seat = pg::SeatOfName(p->name);
        if (seat >= 0) r.lost[size_t(seat)] += w->LoadsLost;
      }
    int top = 0, tops = 0;
    for (int s : m->ColorCount) top = std::max(top, s);
    for (int s : m->ColorCount) tops += s == top && top > 0;
    for (int s = 0; s < pg::kSeats; ++s) {
      r.score[size_t(s)] += m->ColorCount[size_t(s)];
      r.scored[size_t(s)] += m->ColorCount[size_t(s)] > 0;
      if (top > 0 && m->ColorCount[size_t(s)] == top) r.wins[size_t(s)] += 1.0 / tops;
    }
    double t = eng::Time::time;
    r.longest = std::max(r.longest, t);
    if (t < 1.2 + length - 0.5) ++r.early;
  }
  return r;
}

inline void Print(const char* what, const ScanResult& r) {
  std::printf("%s: %d matches, longest %.1f s, %d ended early\n", what, r.matches, r.longest, r.early);
  const char* names[] = {"Red", "Blue", "Green", "Yellow"};
  for (int s = 0; s < pg::kSeats; ++s)
    std::printf("  %-6s wins %5.1f%%  mean score %5.2f  lost %5.2f  scored in %5.1f%%\n", names[s],
                100.0 * r.wins[size_t(s)] / std::max(1, r.matches), r.score[size_t(s)] / std::max(1, r.matches),
                r.lost[size_t(s)] / std::max(1, r.matches), 100.0 * r.scored[size_t(s)] / std::max(1, r.matches));
}

}  // namespace streettest
