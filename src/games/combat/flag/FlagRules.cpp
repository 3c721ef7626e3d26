#include "FlagRules.h"

#include <algorithm>

namespace pg {

FlagSetup FlagSeats(int playerNumers, int needBot) {
  const bool bots = needBot == 1;
  const std::vector<int> allDoors{0, 1, 2, 3, 4, 5};
  // Teams by position: R R R B B B with one person; R B . . . . and so on.
  auto teams = [](const char* t) {
    std::vector<bool> v;
    for (const char* c = t; *c; ++c) v.push_back(*c == 'R');
    return v;
  };
  switch (playerNumers) {
    case 1:
      return {{0}, {0, 1, 2, 3, 4}, allDoors, teams("RRRBBB")};
    case 2:
      if (bots) return {{0, 1}, {0, 1, 3, 4}, allDoors, teams("RBRRBB")};
      return {{0, 1}, {}, {0, 3}, teams("RB")};
    case 3:
      if (bots) return {{0, 1, 2}, {0, 1, 3}, allDoors, teams("RBBRRB")};
      return {{0, 1, 2}, {}, {0, 3, 5}, teams("RBB")};
    case 4:
      if (bots) return {{0, 1, 2, 3}, {0, 3}, allDoors, teams("RBBRRB")};
      return {{0, 1, 2, 3}, {}, {0, 2, 3, 5}, teams("RBBR")};
    default:
      return {};
  }
}

int FlagSlot(int position, const std::string& name) {
  // The names each position brings back; any other name stays switched off there.
  static const std::vector<std::vector<const char*>> kKnown{
      {},
      {"PlayerBlue", "PlayerOrange"},
      {"PlayerGreen", "PlayerYellow", "PlayerOrange"},
      {"PlayerYellow", "PlayerViolet", "PlayerOrange", "PlayerBlue"},
      {"PlayerViolet", "PlayerOrange", "PlayerYellow"},
      {"PlayerViolet", "PlayerGreen"}};
  if (position < 0 || position >= kFlagSlots) return -1;
  if (position == 0) return 0;
  const auto& known = kKnown[size_t(position)];
  if (std::find(known.begin(), known.end(), name) == known.end()) return -1;
  for (int s = 0; s < kFlagSlots; ++s)
    if (name == kFlagTankNames[size_t(s)]) return s;
  return -1;
}

}  // namespace pg
