#pragma once
// Every behaviour type of the program, and the services that live across scenes, in one place for
// the program, the tests and the benchmarks.

namespace eng {
class Engine;
}

// Registers every type (engine, framework, host, front end, tournaments, games); safe to repeat.
void RegisterAllTypes();
// Installs what every scene relies on (the host bridge, ad pacing and options) on a started engine.
void InstallServices(eng::Engine& engine);
