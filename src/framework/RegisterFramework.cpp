#include "GameClips.h"
#include "MatchArt.h"
#include "framework.h"

namespace pg {
using eng::TypeRegistry;

void RegisterFrameworkModule(eng::Module& m) {
  m.Type<CameraManager>("CameraManager").Field("horizontalResolution", &CameraManager::horizontalResolution);
  m.Type<RandomImage>("RandomImage").Field("Image", &RandomImage::Image);
  m.Type<TimerManager>("TimerManager")
      .Op("TimeBack", &TimerManager::TimeBack)
      .Op("SlowMotion", &TimerManager::SlowMotion);
  m.Type<DestroyByTime>("DestroyByTime").Field("LifeTime", &DestroyByTime::LifeTime);
  m.Type<DestroyObjectOnTrigger>("DestroyObjectOnTrigger");
  m.Type<SawScript>("SawScript").Field("RotationSpeed", &SawScript::RotationSpeed);
  m.Type<freezeRotationChild>("freezeRotationChild");
  m.Type<Spriteshadow>("Spriteshadow").Field("offset", &Spriteshadow::offset).Field("Mat", &Spriteshadow::Mat);
  m.Type<NoteSpawner>("NoteSpawner")
      .Field("Note", &NoteSpawner::Note)
      .Field("SpawnTransform", &NoteSpawner::SpawnTransform);
  m.Type<NotesScript>("NotesScript").Field("speed", &NotesScript::speed);
  m.Type<SpawnOnDestroy>("SpawnOnDestroy").Field("Effect", &SpawnOnDestroy::Effect);
  // The match kinds: a match template holds one of them, and each game's scene names its own kind.
  MatchController::Fields(m.AbstractType<MatchController>("MatchController"));
  ScoreMatch::Fields(m.AbstractType<ScoreMatch>("ScoreMatch"));
  TeamMatch::Fields(m.AbstractType<TeamMatch>("TeamMatch"));
  art::RegisterMatchArt(m);
  RegisterGameClips(m);
}

}  // namespace pg
