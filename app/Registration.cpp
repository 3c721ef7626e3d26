#include "Registration.h"

#include "engine/engine.h"
#include "framework/framework.h"
#include "frontend/OptionsTypes.h"
#include "frontend/frontend.h"
#include "games/games.h"
#include "host/host.h"
#include "tournament/tournament.h"

void RegisterAllTypes() {
  eng::RegisterEngineTypes();
  pg::RegisterFrameworkTypes();
  pg::RegisterHostTypes();
  pg::RegisterOptionsTypes();
  pg::RegisterFrontendTypes();
  pg::RegisterTournamentTypes();
  pg::RegisterGameTypes();
}

void InstallServices(eng::Engine& engine) { pg::HostServices::Install(engine); }
