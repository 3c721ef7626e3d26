/*
 * Hands the soccer components, art and sounds to the engine through one module.
 */
#include "SoccerArt.h"
#include "SoccerClips.h"
#include "soccer.h"

namespace pg {
using namespace eng;

void RegisterSoccerModule(Module& m) {
  // SoccerPlayer looks up a Sense component, through which a bot finds the ball.
  m.Require("sensors");
  SoccerGameController::Register(m);
  SoccerPlayer::Register(m);
  BallScript::Register(m);
  BallPlayerscript::Register(m);
  // This type has no Register of its own, so its fields are listed here.
  m.Type<SoccerGoalCelebration>("SoccerGoalCelebration")
      .Field("clip", &SoccerGoalCelebration::clip)
      .Field("Confetti", &SoccerGoalCelebration::Confetti)
      .Field("count", &SoccerGoalCelebration::count);
  art::RegisterSoccerArt(m);
  RegisterSoccerClips(m);
}

}  // namespace pg
