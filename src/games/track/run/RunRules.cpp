#include "RunRules.h"

#include <algorithm>

namespace pg {

// Any count other than 1 is treated as standing on the floor and sends the runner to the ceiling.
FlipResult Flip(int numCount) {
  if (numCount == 1) return {0, kRunGravity, false};
  return {1, -kRunGravity, true};
}

std::vector<PointsWrite> RunPoints(const std::vector<std::string>& finished, const std::vector<std::string>& removed,
                                   const std::array<bool, kSeats>& winner) {
  std::vector<PointsWrite> out;
  auto score = [&](const std::vector<std::string>& names, auto pointsAt) {
    // A skipped name still uses up its place: with finishers A, B and C where A is already the
    // winner, B still gets 2 and C gets 1.
    for (size_t i = 0; i < std::min(names.size(), size_t(kSeats)); ++i) {
      int seat = SeatOfName(names[i]);
      if (seat >= 0 && !winner[size_t(seat)]) out.push_back({seat, pointsAt(int(i))});
    }
  };
  score(removed, [](int i) { return i; });
  score(finished, [](int i) { return 3 - i; });
  return out;
}

}  // namespace pg
