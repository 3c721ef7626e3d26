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
  art::RegisterMatchArt(m);
  RegisterGameClips(m);
}

}  // namespace pg
