#pragma once
// Seats and settings keys, the match lifecycle, shared scene components and what a run reports.

#include "GameServices.h"
#include "MatchController.h"
#include "MatchRules.h"
#include "RunReport.h"
#include "SceneComponents.h"
#include "Seats.h"

namespace pg {
// Registers the framework's behaviour types (once).
void RegisterFrameworkTypes();
}  // namespace pg
