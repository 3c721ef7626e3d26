// Input-script text in: parsed, then played against the input system for its whole length.

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static eng::InputSystem input;
  std::string error;
  auto script = eng::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), &error);
  if (!script) return 0;
  for (double t = 0; !script->Finished() && t <= eng::InputScript::kMaxTime + 1; t = t * 2 + 0.5) {
    input.BeginFrame();
    script->Advance(t, input);
    input.EndFrame();
  }
  return 0;
}
