#pragma once
// Tweens: waits, value fades and callbacks that belong to an object and vanish with it.

#include "engine/core/core.h"

#include <functional>
#include <vector>

namespace eng {

class Tween {
 public:
  // Calls `done` after `seconds` (game time, or real time when `realtime`).
  static void Delay(GameObject* owner, float seconds, std::function<void()> done, bool realtime = false);
  // Runs `apply(v)` each frame with v going from `from` to `to` over `seconds`, then `done` (may be empty).
  static void Value(GameObject* owner, float from, float to, float seconds, std::function<void(float)> apply,
                    std::function<void()> done = {}, bool realtime = false);
  // Drops every tween of an object.
  static void Kill(GameObject* owner);
  // Advances every tween; the engine calls it once a frame after the updates.
  static void UpdateAll();
  static void Clear();
  static size_t Count();
};

}  // namespace eng
