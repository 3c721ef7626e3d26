#pragma once
// Says which seat a gamepad serves: plugging one in shows "Gamepad → Blue" for a few seconds,
// pulling one out says so too. It lives on the objects kept across scenes, so it speaks in the
// menu and in every match alike. The words follow the stored display language.

#include "engine/engine.h"

#include <string>

namespace pg {

// "Gamepad → Blue" in the stored display language.
std::string PadJoinedLine(int seat);
// "Blue: gamepad unplugged" in the stored display language.
std::string PadLostLine(int seat);

class PadNotice : public eng::Behaviour {
 public:
  // Its scene fields, for the module's entry point.
  static void Register(eng::Module& m);
  // What it said last ("" before anything), for tests.
  std::string lastMessage;

  void Update() override;
};

}  // namespace pg
