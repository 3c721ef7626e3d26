#include "GameClips.h"
#include "MatchArt.h"
#include "framework.h"

namespace pg {
void RegisterFrameworkModule(eng::Module& m) {
  CameraManager::Register(m);
  RandomImage::Register(m);
  TimerManager::Register(m);
  DestroyByTime::Register(m);
  DestroyObjectOnTrigger::Register(m);
  SawScript::Register(m);
  freezeRotationChild::Register(m);
  Spriteshadow::Register(m);
  NoteSpawner::Register(m);
  NotesScript::Register(m);
  SpawnOnDestroy::Register(m);
  SeatMarks::Register(m);
  CharacterMarks::Register(m);
  PauseMenu::Register(m);
  PadNotice::Register(m);
  ShareButton::Register(m);
  // The match kinds: a match template holds one of them, and each game's scene names its own kind.
  MatchController::Fields(m.AbstractType<MatchController>("MatchController"));
  ScoreMatch::Fields(m.AbstractType<ScoreMatch>("ScoreMatch"));
  TeamMatch::Fields(m.AbstractType<TeamMatch>("TeamMatch"));
  art::RegisterMatchArt(m);
  RegisterGameClips(m);
}

}  // namespace pg
