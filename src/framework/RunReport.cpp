/*
 * Asks the added reporters in order for the run's state and falls back to the current match
 * controller.
 */
#include "RunReport.h"

#include "MatchController.h"

namespace pg {
namespace {
std::vector<std::function<bool(RunState&)>>& Reporters() {
  static std::vector<std::function<bool(RunState&)>> r;
  return r;
}
}  // namespace

void RunReport::AddReporter(std::function<bool(RunState&)> reporter) { Reporters().push_back(std::move(reporter)); }

RunState RunReport::Collect() {
  RunState s;
  // The reporters share one state, so whatever a declining one wrote stays in it.
  for (auto& r : Reporters())
    if (r(s)) return s;
  if (MatchController* m = MatchController::Current()) {
    s.gameOver = m->IsGameOver;
    s.draw = m->DrawShown();
    s.winners = m->ShownWinners();
    eng::GameObject* b = m->GameOverButtons.get();
    s.endReached = b && b->activeInHierarchy();
  }
  return s;
}

}  // namespace pg
