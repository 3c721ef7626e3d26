#pragma once
// Base of every scene behaviour. The world calls the lifecycle hooks in the documented frame order.

#include "GameObject.h"
#include "Routine.h"
#include "TypeFacts.h"

#include <string>
#include <string_view>

namespace eng {

struct TypeDesc;
class Collider2D;
struct Collision2D;

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  // Once, when its object is first active.
  virtual void Awake() {}
  // At every activation, after Awake.
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  // Every physics step of 0.02 s game time, before the solver.
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contacts, after each physics step, to both parties.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const { return object_->transform; }
  const std::string& name() const { return object_->name; }
  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  // Delayed calls of this behaviour's registered operations, by name, in game time.
  void Invoke(std::string_view op, float seconds);
  void InvokeRepeating(std::string_view op, float first, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  bool IsInvoking(std::string_view op) const;
  bool IsInvoking() const;
  // Runs a registered operation now; false (with a warning) when the type has no such operation.
  bool Call(std::string_view op);

  // Owns and runs a routine until it ends or the object is deactivated or destroyed.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // The registered type of this behaviour (null for unregistered helper types).
  const TypeDesc* type() const { return type_; }
  bool started() const { return started_; }
  bool awake() const { return awoken_; }
  // Enabled and on an active object (OnEnable ran, OnDisable did not yet).
  bool isActiveAndEnabled() const { return enabledNow_; }
  // Facts of this behaviour's class (set when it is attached to an object).
  TypeFacts& facts() const { return *facts_; }
  // Hooks this behaviour's class overrides (PhaseBits).
  uint32_t phases() const { return facts_ ? facts_->phases() : kPhaseAll; }

 private:
  friend class World;
  friend class GameObject;
  template <class T>
  friend T* ComponentAs(Behaviour* b);
  template <class T>
  friend bool IsExactly(const Behaviour* b);
  GameObject* object_ = nullptr;
  const TypeDesc* type_ = nullptr;
  TypeFacts* facts_ = nullptr;
  uint32_t index_ = 0;  // position on its object, the second key of scene order
  bool awoken_ = false;
  bool enabledNow_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
};

// Asks the class facts, so a miss costs no type-name comparison (dynamic_cast's would).
template <class T>
T* ComponentAs(Behaviour* b) {
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    if (b->facts_) return b->facts_->template IsA<T>(b) ? static_cast<T*>(b) : nullptr;
  }
  return dynamic_cast<T*>(b);
}

// Exactly of class T, not of a class derived from it.
template <class T>
bool IsExactly(const Behaviour* b) {
  return b->facts_ ? &b->facts_->type() == &typeid(T) : typeid(*b) == typeid(T);
}

}  // namespace eng
