/*
 * Moves spawn points between free and taken. SpawnOnFreePoint takes a random one out of Points and
 * names the box after it; that name is later the key by which HandBack finds the point in
 * SpawnPosition.
 */
#include "BoxFloor.h"

#include "framework/framework.h"

#include <algorithm>

namespace pg {
using namespace eng;

void BoxFloor::HandBack(const std::string& name) {
  // Handing the same name back twice must not list its point twice, or two boxes could land on it.
  if (std::any_of(Points.begin(), Points.end(), [&](const Ref<GameObject>& p) { return p && p->name == name; }))
    return;
  for (const Ref<GameObject>& p : SpawnPosition)
    if (p && p->name == name) Points.push_back(p);
}

GameObject* BoxFloor::SpawnOnFreePoint(const Prefab& box, AudioSource* source) {
  // Points whose object is gone are dropped first, so the index below picks a live one.
  std::erase_if(Points, [](const Ref<GameObject>& p) { return !p; });
  if (Points.empty() || !box) return nullptr;
  size_t index = size_t(Random::Range(0, int(Points.size())));
  GameObject* point = Points[index].get();
  PointName = point->name;
  GameObject* copy = World::Current()->Instantiate(box, point->transform.position(), point->transform.rotation());
  if (copy) copy->name = PointName;
  Points.erase(Points.begin() + std::ptrdiff_t(index));
  if (source) source->PlayOneShot(SpawnSound);
  return copy;
}

BoxFloor* BoxFloor::Current() { return dynamic_cast<BoxFloor*>(MatchController::Current()); }

}  // namespace pg
