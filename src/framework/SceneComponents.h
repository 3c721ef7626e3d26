#pragma once
// Small behaviours that scenes place as needed.

#include "engine/engine.h"

#include <array>

namespace pg {

// Keeps the visible width at horizontalResolution / 100 world units whatever the screen's shape.
class CameraManager : public eng::Behaviour {
 public:
  float horizontalResolution = 1920;
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void Apply();
};

// Shows one of two objects, with even chance, when the scene starts.
class RandomImage : public eng::Behaviour {
 public:
  std::array<eng::Ref<eng::GameObject>, 2> Image;
  void Start() override;
};

// Scene singleton that puts game time back to normal speed.
class TimerManager : public eng::Behaviour {
 public:
  static TimerManager* Instance;
  void Start() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void TimeBack() { eng::Time::timeScale = 1; }
  void SlowMotion() {}
};

// Removes its object LifeTime seconds after it starts.
class DestroyByTime : public eng::Behaviour {
 public:
  float LifeTime = 1;
  void Start() override;
};

// Removes every object that enters its trigger.
class DestroyObjectOnTrigger : public eng::Behaviour {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// Turns its object about the screen axis, RotationSpeed degrees per second.
class SawScript : public eng::Behaviour {
 public:
  float RotationSpeed = 90;
  void Update() override;
};

// Keeps a child's world rotation while its parent turns.
class freezeRotationChild : public eng::Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  eng::Quat rotation_;
};

// A dark copy of the caster's look under it, offset a little.
class Spriteshadow : public eng::Renderer2D {
 public:
  eng::Vec2 offset{-0.01f, -0.01f};
  std::string Mat;
  void Start() override;
  void LateUpdate() override;
  void Draw(eng::DrawContext& ctx) override;

 private:
  eng::Ref<eng::GameObject> shadow_;
};

// Spawns a copy of a note every 0.35 s at a spawn point.
class NoteSpawner : public eng::Behaviour {
 public:
  eng::Prefab Note;
  eng::Ref<eng::GameObject> SpawnTransform;
  void Update() override;

 private:
  float timer_ = 0;
};

// A note that flies off at a random angle.
class NotesScript : public eng::Behaviour {
 public:
  float speed = 50;
  void Start() override;
};

// Spawns an effect where its object is removed during play (not when the scene unloads).
class SpawnOnDestroy : public eng::Behaviour {
 public:
  eng::Prefab Effect;
  void OnDestroy() override;
};

}  // namespace pg
