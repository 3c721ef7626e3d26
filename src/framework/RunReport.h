#pragma once
// What a finished run shows: whether a game over happened, whose win banner (or crown) shows,
// whether the draw banner shows, and whether the run reached its end buttons.

#include <functional>
#include <string>
#include <vector>

namespace pg {

struct RunState {
  bool gameOver = false;
  bool endReached = false;  // end-of-match buttons, or a final scoreboard's main-menu button
  bool draw = false;
  std::vector<std::string> winners;
};

class RunReport {
 public:
  // Reads the running scene: its match controller, and any other reporter (scoreboards) added.
  static RunState Collect();
  // Scenes without a match controller (scoreboards) report through these.
  static void AddReporter(std::function<bool(RunState&)> reporter);
};

}  // namespace pg
