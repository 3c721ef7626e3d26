#pragma once
// The race: its match controller, the person's car, the bot car, the track and the waypoint loop.

#include "AIcarScript.h"
#include "PathWay.h"
#include "RaceCar.h"
#include "RaceDriver.h"
#include "RaceGameController.h"
#include "RaceRules.h"
#include "RaceTrack.h"
#include "TrackGeometry.h"
