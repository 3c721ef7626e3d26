#pragma once
// Seat controls for the engine: what the rest of the program may use from src/engine/input.
//   InputSystem   keyboard clusters, touch/mouse zones, gamepads and synthetic input per seat
//   KeyCluster    the keyboard table (kKeyClusters), for the controls screen and the README
//   InputScript   timed input from a JSON file
//   Autopilot     random human-like play for headless runs

#include "Autopilot.h"
#include "InputScript.h"
#include "InputSystem.h"
#include "InputTypes.h"
#include "KeyCluster.h"
