/*
 * Gathers the program's modules behind one registration call and its shared services behind
 * another: Run makes the first before it constructs the engine, the second after Init succeeds and
 * before a scene opens.
 */
#include "Registration.h"

#include "engine/engine.h"
#include "framework/framework.h"
#include "frontend/frontend.h"
#include "games/games.h"
#include "host/host.h"
#include "tournament/tournament.h"

bool RegisterAllTypes() {
  eng::RegisterEngineTypes();
  eng::Modules::Add("host", "Host", &pg::RegisterHostModule);
  eng::Modules::Add("framework", "Game", &pg::RegisterFrameworkModule);
  eng::Modules::Add("frontend", "Menu", &pg::RegisterFrontendModule);
  eng::Modules::Add("tournament", "Tour", &pg::RegisterTournamentModule);
  pg::AddGameModules();
  return eng::Modules::RegisterAll();
}

void InstallServices(eng::Engine& engine) { pg::HostServices::Install(engine); }
