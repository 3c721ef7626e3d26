/*
 * Holds the singleton pointer and registers TimeBack and SlowMotion as operations scenes can name.
 */
#include "TimerManager.h"

namespace pg {
using namespace eng;

TimerManager* TimerManager::Instance = nullptr;

void TimerManager::Register(Module& m) {
  m.Type<TimerManager>("TimerManager")
      .Op("TimeBack", &TimerManager::TimeBack)
      .Op("SlowMotion", &TimerManager::SlowMotion);
}

}  // namespace pg
