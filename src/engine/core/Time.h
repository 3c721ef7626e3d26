#pragma once
// Frame clock, set by the engine loop. Inside a physics step deltaTime is the step time.

namespace eng {

struct Time {
  static inline float deltaTime = 0;           // seconds of game time of this frame (or physics step)
  static inline float unscaledDeltaTime = 0;   // real seconds of this frame
  static inline float fixedDeltaTime = 0.02f;  // physics step, game time
  static inline double time = 0;               // game time since launch
  static inline double realtimeSinceStartup = 0;
  static inline float timeScale = 1;  // 0 pauses game time
  static inline long frameCount = 0;
  static inline bool inFixedStep = false;
};

}  // namespace eng
