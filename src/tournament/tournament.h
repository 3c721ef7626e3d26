#pragma once
// Tournaments: drawing the matches (random slots, the pick panels), the scoreboards between
// matches, and starting a tournament from the command line.

#include "BigTournament.h"
#include "CaseScript.h"
#include "ChoseButtonScript.h"
#include "FloatingLabel.h"
#include "RandomLevel.h"
#include "RandomLevelTanks.h"
#include "Scoreboard.h"
#include "TournamentLauncher.h"
#include "TournamentRules.h"
#include "TournamentScript.h"
#include "TournamentScriptVS.h"
#include "VsTournamentScript.h"

namespace pg {
// The tournament module's entry point: its behaviour types and art pieces ("Tour.<name>").
void RegisterTournamentModule(eng::Module& m);
}  // namespace pg
