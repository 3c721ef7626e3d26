#pragma once
// Every behaviour type of the program, and the services that live across scenes, in one place for
// the program, the tests and the benchmarks.

namespace eng {
class Engine;
}

// Registers every module (engine, host, framework, front end, tournaments, games); safe to repeat.
// False when a name was claimed twice: eng::RegistrationErrors() says where.
bool RegisterAllTypes();
// Installs what every scene relies on (the host bridge, ad pacing and options) on a started engine.
void InstallServices(eng::Engine& engine);
