#pragma once
// Seat controls for the engine: what the rest of the program may use from src/engine/input.
//   InputSystem   keyboard clusters, touch/mouse zones, gamepads and synthetic input per seat
//   KeyCluster    the keyboard table (kKeyClusters), for the controls screen and the README
//   InputScript   timed input from a JSON file
//   Autopilot     casual human-like play for headless runs
//   AutopilotHint what a game suggests a casual player of a seat would do

#include "Autopilot.h"
#include "AutopilotHint.h"
#include "InputScript.h"
#include "InputSystem.h"
#include "InputTypes.h"
#include "KeyCluster.h"
