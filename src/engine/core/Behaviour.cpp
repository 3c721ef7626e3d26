/*
 * Passes timed calls and coroutines to the current World, with this behaviour as their owner, and
 * runs named operations found through its type. With no current World, requests are dropped and
 * queries answer false.
 */
#include "Behaviour.h"

#include "Log.h"
#include "TypeRegistry.h"
#include "World.h"

namespace eng {

void Behaviour::Invoke(std::string_view op, float seconds) {
  if (World* w = World::Current()) w->AddInvoke(this, op, seconds, 0, false);
}

void Behaviour::InvokeRepeating(std::string_view op, float first, float rate) {
  if (World* w = World::Current()) w->AddInvoke(this, op, first, rate, true);
}

void Behaviour::CancelInvoke() {
  // The final true goes with the empty name to cover every pending call; the overload taking a
  // name passes false.
  if (World* w = World::Current()) w->CancelInvokes(this, {}, true);
}

void Behaviour::CancelInvoke(std::string_view op) {
  if (World* w = World::Current()) w->CancelInvokes(this, op, false);
}

bool Behaviour::IsInvoking(std::string_view op) const {
  World* w = World::Current();
  return w && w->HasInvoke(this, op, false);
}

bool Behaviour::IsInvoking() const {
  World* w = World::Current();
  return w && w->HasInvoke(this, {}, true);
}

bool Behaviour::Call(std::string_view op) {
  // A behaviour without a type fails the same way as an unknown name.
  const auto* fn = type_ ? type_->FindOp(op) : nullptr;
  if (!fn) {
    Log::Warn(object_ ? object_->Path() : "?", "no operation \"" + std::string(op) + "\"");
    return false;
  }
  (*fn)(*this);
  return true;
}

void Behaviour::StartCoroutine(Routine routine) {
  if (World* w = World::Current()) w->AddRoutine(this, std::move(routine));
}

void Behaviour::StopAllCoroutines() {
  if (World* w = World::Current()) w->StopRoutines(this);
}

}  // namespace eng
