#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform and behaviours.

#include "Handle.h"
#include "TypeFacts.h"
#include "Transform.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class Behaviour;
struct ObjectDesc;

// The behaviour as a T, or null (defined in Behaviour.h).
template <class T>
T* ComponentAs(Behaviour* b);

class GameObject {
 public:
  explicit GameObject(std::string objectName);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{*this};

  Handle handle() const { return handle_; }
  bool activeSelf() const { return activeSelf_; }
  // Active in the scene: it and all its parents are active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs Awake (first time) and OnEnable; deactivation runs OnDisable and stops routines.
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Path from the scene root, "/Canvas/GameOverPanel".
  std::string Path() const;
  // Set when Destroy was requested; the object still exists until the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  // Adds a behaviour; when the object is active it gets Awake and OnEnable at once.
  template <class T>
  T* AddComponent() {
    TypeFacts::Of(typeid(T)).SetPhases(PhasesOf<T>());
    auto b = std::make_unique<T>();
    T* raw = b.get();
    Attach(std::move(b));
    return raw;
  }
  Behaviour* Attach(std::unique_ptr<Behaviour> behaviour);
  // First behaviour of type T (or derived), or null.
  template <class T>
  T* GetComponent() const {
    for (auto& b : behaviours_)
      if (T* t = ComponentAs<T>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& b : behaviours_)
      if (T* t = ComponentAs<T>(b.get())) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants, depth first; inactive ones only if includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* c : transform.children())
      if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform.parent() ? &o->transform.parent()->gameObject() : nullptr)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  // Hooks that any of its behaviours' classes override (PhaseBits).
  uint32_t phases() const { return phases_; }
  // Grows whenever any object's phases() grows (caches of who listens compare it).
  static uint64_t phasesEpoch() { return phasesEpoch_; }

  // The description this object was built from (for copies of scene objects); may be null.
  std::shared_ptr<const ObjectDesc> desc;
  // Kept across scene loads (roots only).
  bool dontDestroyOnLoad = false;
  // Creation order in the world, the order in which behaviours run within a phase.
  uint64_t order() const { return order_; }

 private:
  friend class World;
  friend class Transform;
  void OnParentChanged(bool wasActive);
  // Brings the cached active-in-hierarchy flag of this object and its subtree up to date.
  void RefreshActive();
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  Handle handle_;
  uint64_t order_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ of this object and every parent
  uint32_t phases_ = 0;
  static inline uint64_t phasesEpoch_ = 1;
  bool destroyRequested_ = false;
  bool built_ = false;  // false while a loader is still wiring it; lifecycle waits for it
};

inline uint64_t Transform::chainVersion() const {
  // Versions only grow, so their sum grows whenever any one of them does.
  uint64_t v = version();
  for (const GameObject* o = parent_; o; o = o->transform.parent_) v += o->transform.version();
  return v;
}

inline uint64_t Transform::chainScaleVersion() const {
  version();  // brings scaleVersion_ up to date
  uint64_t v = scaleVersion_;
  for (const GameObject* o = parent_; o; o = o->transform.parent_) {
    o->transform.version();
    v += o->transform.scaleVersion_;
  }
  return v;
}

}  // namespace eng
