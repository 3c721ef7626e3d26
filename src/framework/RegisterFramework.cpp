#include "framework.h"

namespace pg {
using eng::TypeRegistry;

void RegisterFrameworkTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = TypeRegistry::Get();
  r.Register<CameraManager>("CameraManager").Field("horizontalResolution", &CameraManager::horizontalResolution);
  r.Register<RandomImage>("RandomImage").Field("Image", &RandomImage::Image);
  r.Register<TimerManager>("TimerManager")
      .Op("TimeBack", &TimerManager::TimeBack)
      .Op("SlowMotion", &TimerManager::SlowMotion);
  r.Register<DestroyByTime>("DestroyByTime").Field("LifeTime", &DestroyByTime::LifeTime);
  r.Register<DestroyObjectOnTrigger>("DestroyObjectOnTrigger");
  r.Register<SawScript>("SawScript").Field("RotationSpeed", &SawScript::RotationSpeed);
  r.Register<freezeRotationChild>("freezeRotationChild");
  r.Register<Spriteshadow>("Spriteshadow").Field("offset", &Spriteshadow::offset).Field("Mat", &Spriteshadow::Mat);
  r.Register<NoteSpawner>("NoteSpawner")
      .Field("Note", &NoteSpawner::Note)
      .Field("SpawnTransform", &NoteSpawner::SpawnTransform);
  r.Register<NotesScript>("NotesScript").Field("speed", &NotesScript::speed);
  r.Register<SpawnOnDestroy>("SpawnOnDestroy").Field("Effect", &SpawnOnDestroy::Effect);
}

}  // namespace pg
