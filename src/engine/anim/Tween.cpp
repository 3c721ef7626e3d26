/*
 * Keeps all running tweens in one list shared by the whole program. Value adds an item, UpdateAll
 * moves each on and calls its callbacks, and finished, killed or ownerless items are only marked
 * dead until the sweep at the end of UpdateAll.
 */
#include "Tween.h"

#include <algorithm>

namespace eng {
namespace {
struct Item {
  Handle owner;
  float from, to, duration, elapsed;
  bool realtime;
  std::function<void(float)> apply;
  std::function<void()> done;
  bool dead = false;
};
std::vector<Item>& Items() {
  static std::vector<Item> items;
  return items;
}
}  // namespace

void Tween::Delay(GameObject* owner, float seconds, std::function<void()> done, bool realtime) {
  // A wait is a tween with no apply callback; its 0 to 1 value goes unused.
  Value(owner, 0, 1, seconds, {}, std::move(done), realtime);
}

void Tween::Value(GameObject* owner, float from, float to, float seconds, std::function<void(float)> apply,
                  std::function<void()> done, bool realtime) {
  if (!owner) return;
  Items().push_back(
      {owner->handle(), from, to, std::max(0.0f, seconds), 0, realtime, std::move(apply), std::move(done)});
  if (Items().back().apply) Items().back().apply(from);
}

void Tween::Kill(GameObject* owner) {
  if (!owner) return;
  // Marking instead of erasing keeps UpdateAll's indices right when a callback kills tweens.
  for (auto& i : Items())
    if (i.owner == owner->handle()) i.dead = true;
}

void Tween::UpdateAll() {
  auto& items = Items();
  // The count is taken once, so tweens added by callbacks first advance next frame.
  size_t n = items.size();
  for (size_t k = 0; k < n; ++k) {
    if (items[k].dead) continue;
    // When the owner is gone, `done` is not called.
    if (!Resolve(items[k].owner)) {
      items[k].dead = true;
      continue;
    }
    items[k].elapsed += items[k].realtime ? Time::unscaledDeltaTime : Time::deltaTime;
    // From 10 to 20 over 2 seconds, 0.5 elapsed gives t = 0.25 and v = 12.5. A zero duration
    // finishes on its first update.
    float t = items[k].duration > 0 ? std::min(1.0f, items[k].elapsed / items[k].duration) : 1.0f;
    // Copies: a callback may add tweens and move the vector.
    auto apply = items[k].apply;
    float v = items[k].from + (items[k].to - items[k].from) * t;
    if (apply) apply(v);
    if (t >= 1.0f) {
      items[k].dead = true;
      auto done = items[k].done;
      if (done) done();
    }
  }
  std::erase_if(items, [](const Item& i) { return i.dead; });
}

void Tween::Clear() { Items().clear(); }
size_t Tween::Count() { return Items().size(); }

}  // namespace eng
