/*
 * Ends the street match early once enough chickens are home, testing the shared count after each
 * base update.
 */
#include "ChickenGameController.h"

namespace pg {
using namespace eng;

void ChickenGameController::Update() {
  StreetMatch::Update();
  // A ChickenGoal of 0 or less turns the early end off.
  if (!IsStart || IsGameOver || ChickenGoal <= 0 || ChickenCount < ChickenGoal) return;
  time = 0;
  GameOver();
  for (auto& t : TimerText)
    if (Text* x = t.get()) x->SetText(FormatTimer(0));
}

void ChickenGameController::Register(Module& m) {
  StreetMatch::Fields(m.Type<ChickenGameController>("ChickenGameController"))
      .Field("ChickenGoal", &ChickenGameController::ChickenGoal);
}

}  // namespace pg
