#pragma once
// The bumper-car rules that need no scene, as plain functions.

#include "framework/framework.h"

#include <string>
#include <vector>

namespace pg::bumper {

constexpr int kLives = 5;

// Tournament points from the knock-out list (`names`: object names, first knocked out first), in
// write order: four seats 0/1/2 for the first three out, three seats 0/1, two seats 0. Names of
// no seat, and places the list does not hold, are skipped.
std::vector<PointsWrite> KnockOutPoints(int playerNumers, int needBot, const std::vector<std::string>& names);

// The index of a seat's lane line in the scene's list, which runs Red, Blue, Yellow, Green.
int LaneIndex(int seat);

// A ball's velocity after a contact with unit normal `n` (pointing from the other collider to the
// ball): `before` mirrored about the surface, half as fast again off a car when it came slower
// than `slow`. A ball already moving away keeps its velocity.
eng::Vec2 Rebound(eng::Vec2 before, eng::Vec2 n, bool car, float slow = 5);

}  // namespace pg::bumper
