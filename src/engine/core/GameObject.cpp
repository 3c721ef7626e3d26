/*
 * Keeps each object's cached active flag and its behaviour list in step with the scene tree.
 * SetActive and OnParentChanged both recompute the flag through RefreshActive and tell the current
 * world only when its value really flipped. Until built_ is set, the state still changes but the
 * world hears nothing.
 */
#include "GameObject.h"

#include "Behaviour.h"
#include "World.h"

namespace eng {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
  bool now = activeSelf_ && (!transform.parent_ || transform.parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree below depends only on this flag
  activeInHierarchy_ = now;
  // Parents are settled before their children, since each child reads its parent's cached flag.
  for (GameObject* c : transform.children_) c->RefreshActive();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActive();
  bool now = activeInHierarchy_;
  // Under an inactive parent only activeSelf_ changes, so no hooks run.
  if (!built_ || was == now) return;
  if (World* w = World::Current()) {
    if (now)
      w->OnActivated(this);
    else
      w->OnDeactivated(this);
  }
}

void GameObject::OnParentChanged(bool wasActive) {
  RefreshActive();
  bool now = activeInHierarchy_;
  if (!built_ || wasActive == now) return;
  if (World* w = World::Current()) {
    if (now)
      w->OnActivated(this);
    else
      w->OnDeactivated(this);
  }
}

std::string GameObject::Path() const {
  std::string p = "/" + name;
  for (const GameObject* o = transform.parent_; o; o = o->transform.parent_) p = "/" + o->name + p;
  return p;
}

Behaviour* GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour* raw = behaviour.get();
  raw->object_ = this;
  raw->index_ = uint32_t(behaviours_.size());
  raw->facts_ = &TypeFacts::Of(typeid(*raw));
  if (!raw->type_) raw->type_ = TypeRegistry::Get().FindByType(std::type_index(typeid(*raw)));
  // Bits are only added: 1 joined by 3 gives 3 and bumps the epoch, a later 2 does not.
  if ((phases_ | raw->phases()) != phases_) {
    phases_ |= raw->phases();
    ++phasesEpoch_;
  }
  behaviours_.push_back(std::move(behaviour));
  if (built_)
    if (World* w = World::Current()) w->OnAttached(this, raw);
  return raw;
}

}  // namespace eng
