#pragma once
// The flag game's seat tables as plain functions: who plays, which doors open, the team of each
// position, and the spawn slot of each tank.

#include <array>
#include <string>
#include <vector>

namespace pg {

inline constexpr int kFlagSlots = 6;
// Tank names by slot: 0 Red, 1 Orange, 2 Yellow (team Red), 3 Blue, 4 Violet, 5 Green (team Blue).
inline constexpr std::array<const char*, kFlagSlots> kFlagTankNames{"PlayerRed",  "PlayerOrange", "PlayerYellow",
                                                                    "PlayerBlue", "PlayerViolet", "PlayerGreen"};

struct FlagSetup {
  std::vector<int> people;  // Player entries (seats) made active
  std::vector<int> bots;    // AIPlayer entries made active: 0 Orange, 1 Yellow, 2 Blue, 3 Violet, 4 Green
  std::vector<int> doors;   // spawn doors that open at the start (slots)
  std::vector<bool> red;    // team of each position of the active tanks, people first: true = red
};

// From "PlayerNumers" and "NeedBot": one person plays three a side against bots, two or three
// people with bots fill both sides to three, without bots the people play alone.
FlagSetup FlagSeats(int playerNumers, int needBot);

// The spawn slot of the tank named `name` at `position` of the active tanks, or -1 when that
// position does not bring back a tank of that name.
int FlagSlot(int position, const std::string& name);

}  // namespace pg
