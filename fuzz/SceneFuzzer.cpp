// Scene or template text in, a headless load and a few frames out: no input may crash, hang or
// trip the physics.

#include "HostilePlay.h"
#include "Registration.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
eng::Engine& TheEngine() {
  static std::unique_ptr<eng::Engine> engine = [] {
    eng::Log::SetQuiet(true);
    RegisterAllTypes();
    eng::EngineOptions opt;
    opt.headless = true;
    opt.assetDir = PG_ASSET_DIR;
    opt.settingsPath = ":memory:";
    opt.seed = 1;
    auto e = std::make_unique<eng::Engine>(opt);
    std::string error;
    if (!e->Init(error)) {
      std::fprintf(stderr, "scene_fuzzer: %s\n", error.c_str());
      std::abort();
    }
    InstallServices(*e);
    return e;
  }();
  return *engine;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pgfuzz::LoadAndPlay(TheEngine(), std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
