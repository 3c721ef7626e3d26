#include "FrameLoop.h"

#include <algorithm>

namespace eng {

FrameLoop::FrameLoop(World& world, PhysicsWorld& physics, SceneManager& scenes)
    : world_(world), physics_(physics), scenes_(scenes) {}

void FrameLoop::BeginFrame(float realDt) {
  realDt = std::clamp(realDt, 0.0f, kMaxFrameTime);
  Time::unscaledDeltaTime = realDt;
  Time::deltaTime = realDt * std::max(0.0f, Time::timeScale);
  Time::realtimeSinceStartup += realDt;
  Time::time += Time::deltaTime;
  ++Time::frameCount;
}

bool FrameLoop::RunPhases() {
  world_.MakeCurrent();
  physics_.MakeCurrent();
  float frameDt = Time::deltaTime;
  world_.RunStarts();

  // A small tolerance keeps 60 Hz frames from drifting past a step boundary by rounding.
  accumulator_ += frameDt;
  const double step = Time::fixedDeltaTime;
  while (accumulator_ + 1e-7 >= step) {
    accumulator_ -= step;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::inFixedStep = true;
    world_.RunFixedUpdate();
    physics_.Step(Time::fixedDeltaTime);
    Time::inFixedStep = false;
    ++steps_;
  }
  Time::deltaTime = frameDt;
  physics_.DispatchPending();

  world_.RunUpdate();
  world_.RunDelayedCallsAndRoutines();
  world_.RunLateUpdate();
  world_.FlushDestroys();

  if (scenes_.HasPendingLoad()) {
    // A new scene restarts the step clock so its first steps line up with its first frames.
    accumulator_ = 0;
    if (!scenes_.ApplyPending(loadError_)) return false;
  }
  return true;
}

}  // namespace eng
