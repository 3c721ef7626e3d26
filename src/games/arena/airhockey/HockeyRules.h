#pragma once
// Air hockey's table and team rules as plain functions: which goal a seat defends, where its
// mallet may go, and when a match is won.

#include "framework/framework.h"

#include <array>

namespace pg {

// The playing surface inside the rim, centred on the origin: the Red team defends the bottom goal,
// the Blue team the top one.
struct HockeyTable {
  float halfWidth = 3.4f;
  float halfLength = 4.75f;
  float goalHalfWidth = 1.15f;
  float malletRadius = 0.5f;
  float puckRadius = 0.32f;
};

// A mallet's centre stays inside its zone.
struct HockeyZone {
  float Up = 0, Down = 0, Left = 0, Right = 0;
  bool operator==(const HockeyZone&) const = default;
};

// Red and Yellow play for Red at the bottom; Blue and Green for Blue at the top.
Team HockeyTeamOf(int seat);
// The seats in play from the seat set-up, and how many of them each team has.
std::array<int, 2> HockeyTeamSizes(const std::array<bool, kSeats>& active);
// The zone of a seat's mallet: its team's half, kept off the rim and the centre line by the
// mallet's radius. Two seats of one team share the half side by side (Red and Green on the left,
// as their corners are), overlapping a little in the middle.
HockeyZone HockeyMalletZone(const HockeyTable& t, int seat, bool sharesHalf);
// The half the puck is in, as the mallet bot reads it: the team's whole half.
HockeyZone HockeyHalf(const HockeyTable& t, Team team);
// The team that reached `goalsToWin`, or none yet.
std::optional<Team> HockeyWinner(int redGoals, int blueGoals, int goalsToWin);

}  // namespace pg
