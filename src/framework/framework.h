#pragma once
// Seats and settings keys, the match lifecycle, shared scene components and what a run reports.

#include "GameServices.h"
#include "MatchController.h"
#include "MatchRules.h"
#include "RunReport.h"
#include "SceneComponents.h"
#include "ScoreMatch.h"
#include "Seats.h"
#include "TeamMatch.h"

namespace pg {
// The framework module's entry point: shared scene components, the match screen's art pieces and
// the shared clips ("Game.<name>").
void RegisterFrameworkModule(eng::Module& m);
}  // namespace pg
