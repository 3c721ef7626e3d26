#pragma once
// The frame order every scene runs by, without any backend: Start, physics steps of 0.02 s
// (FixedUpdate, Box2D, contacts), Update, delayed calls and routines, LateUpdate, destructions,
// a requested scene load. The engine adds input before and drawing after.

#include "engine/core/core.h"
#include "engine/data/data.h"
#include "engine/physics/physics.h"

#include <string>

namespace eng {

class FrameLoop {
 public:
  FrameLoop(World& world, PhysicsWorld& physics, SceneManager& scenes);

  // Frame time is capped at this many seconds (window frames after a stall).
  static constexpr float kMaxFrameTime = 0.1f;

  // Opens the clock of a frame of `realDt` real seconds (scaled by Time::timeScale for game time).
  void BeginFrame(float realDt);
  // Runs phases 2 to 6. Returns false when a requested scene failed to load (`loadError` says why;
  // the running scene goes on).
  bool RunPhases();
  // BeginFrame + RunPhases.
  bool Frame(float realDt) {
    BeginFrame(realDt);
    return RunPhases();
  }
  const std::string& loadError() const { return loadError_; }
  // Physics steps taken so far.
  long steps() const { return steps_; }

 private:
  World& world_;
  PhysicsWorld& physics_;
  SceneManager& scenes_;
  double accumulator_ = 0;
  long steps_ = 0;
  std::string loadError_;
};

}  // namespace eng
