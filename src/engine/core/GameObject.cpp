#include "GameObject.h"

#include "Behaviour.h"
#include "World.h"

namespace eng {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform.parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (!built_ || was == now) return;
  if (World* w = World::Current()) {
    if (now)
      w->OnActivated(this);
    else
      w->OnDeactivated(this);
  }
}

void GameObject::OnParentChanged(bool wasActive) {
  bool now = activeInHierarchy();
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
  if (!raw->type_) raw->type_ = TypeRegistry::Get().FindByType(std::type_index(typeid(*raw)));
  behaviours_.push_back(std::move(behaviour));
  if (built_)
    if (World* w = World::Current()) w->OnAttached(this, raw);
  return raw;
}

}  // namespace eng
