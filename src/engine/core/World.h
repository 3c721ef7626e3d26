#pragma once
// All live objects, their lifecycle, deferred destruction, delayed calls and routines.
// One world runs at a time (World::Current); scenes are loaded into it.

#include "Behaviour.h"
#include "GameObject.h"
#include "TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that handles, facades and behaviours use; the newest world unless changed.
  static World* Current() { return current_; }
  void MakeCurrent() { current_ = this; }

  // A new active object, built at once (behaviours added later get Awake/OnEnable when attached).
  GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A new object that stays out of the lifecycle until FinishBuild (for loaders).
  GameObject* CreateUnbuilt(std::string name, GameObject* parent);
  // Brings a loaded tree into the lifecycle: Awake and OnEnable for what is active, in tree order.
  void FinishBuild(GameObject* root);
  GameObject* Get(Handle h) const {
    if (!h || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.generation == h.generation ? s.object.get() : nullptr;
  }

  // Copies a template (behaviours get Awake and OnEnable at once, Start before their first Update).
  // The instancer (data layer) is installed by the engine; without one this returns null.
  GameObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  using Instancer = std::function<GameObject*(World&, const Prefab&, GameObject* parent)>;
  void SetInstancer(Instancer inst) { instancer_ = std::move(inst); }

  // Removal at the end of the frame (or after `delay` seconds of game time).
  void Destroy(GameObject* object, float delay = 0);

  // "/A/B" is a path from the root; a bare name finds the first active object so named.
  GameObject* Find(std::string_view pathOrName) const;
  // By path, including inactive objects ("/A/B" or "A/B").
  GameObject* FindPath(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The same into `out` (cleared first; no allocation once it has grown).
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType() const {
    for (GameObject* o : order_)
      if (o && o->activeInHierarchy())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (GameObject* o : order_)
      if (o && o->activeInHierarchy())
        for (auto* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  std::vector<GameObject*> Roots() const;
  // Every live object in creation order (entries may be null after a destruction this frame).
  const std::vector<GameObject*>& Objects() const { return order_; }
  size_t ObjectCount() const { return live_; }
  // True while a scene is being unloaded (OnDestroy should not spawn anything then).
  bool isClearing() const { return clearing_; }

  // Frame phases, run by the engine loop in this order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunDelayedCallsAndRoutines();
  void RunLateUpdate();
  void FlushDestroys();
  // Removes an object tree at once (loaders discarding a half-built tree; tests).
  void DestroyImmediate(GameObject* object) {
    if (object) {
      DestroyNow(object);
      std::erase(order_, nullptr);
    }
  }
  // Destroys every object (except roots kept across loads when keepPersistent) right away.
  void Clear(bool keepPersistent);

  // Used by Behaviour.
  void AddInvoke(Behaviour* b, std::string_view op, float delay, float rate, bool repeating);
  void CancelInvokes(Behaviour* b, std::string_view op, bool all);
  bool HasInvoke(const Behaviour* b, std::string_view op, bool any) const;
  void AddRoutine(Behaviour* b, Routine r);
  void StopRoutines(Behaviour* b);

  // Lifecycle hooks of activation changes, called by GameObject::SetActive.
  void OnActivated(GameObject* o);
  void OnDeactivated(GameObject* o);
  // Attaches a behaviour (GameObject::Attach).
  void OnAttached(GameObject* o, Behaviour* b);
  // Changes whenever an object is created or a behaviour is enabled or disabled (caches of
  // look-ups compare it).
  uint64_t structureVersion() const { return structureVersion_; }

  // One phase's runnable behaviours (started, enabled, of a class that overrides the phase), in
  // scene order: object creation order, then position on the object.
  struct RunEntry {
    uint64_t order;
    uint32_t index;
    Behaviour* behaviour;  // null once it left; swept before the next run
  };

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct PendingCall {
    Handle object;
    Behaviour* behaviour;
    std::string op;
    double due;
    float rate;
    bool repeating;
    uint64_t seq;
    bool dead = false;
  };
  struct RunningRoutine {
    Handle object;
    Behaviour* behaviour;
    Routine routine;
    double resumeAt = 0;
    long resumeFrame = 0;
    bool dead = false;
  };
  struct DelayedDestroy {
    Handle object;
    double due;
  };

  struct RunList {
    std::vector<RunEntry> entries;
    size_t dead = 0;
    uint64_t shifts = 0;  // insertions before the end, which move the entries after them
    int running = 0;
    template <class F>
    void Run(F&& f);
  };

  GameObject* NewObject(std::string name, GameObject* parent, bool built);
  RunList* ListFor(uint32_t phaseBit);
  void JoinRunLists(Behaviour* b);
  void LeaveRunLists(Behaviour* b);
  void EnableTree(GameObject* o);
  void DisableTree(GameObject* o);
  void Awaken(GameObject* o);
  void DestroyNow(GameObject* o);
  void Schedule(RunningRoutine& r);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<GameObject*> order_;
  size_t live_ = 0;
  uint64_t nextOrder_ = 1;
  std::vector<std::pair<Handle, Behaviour*>> startQueue_;
  std::vector<PendingCall> calls_;
  std::vector<size_t> dueScratch_;
  // No pending call is due before this (a lower bound): frames before it skip the scan.
  double nextDue_ = 0;
  uint64_t callSeq_ = 0;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<Handle> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  Instancer instancer_;
  bool clearing_ = false;
  RunList runLists_[3];  // FixedUpdate, Update, LateUpdate
  static inline World* current_ = nullptr;
  // Drawn from one counter for every world, so no two worlds (or one at a reused address) share one.
  static inline uint64_t structureCounter_ = 0;
  uint64_t structureVersion_ = ++structureCounter_;
};

inline GameObject* Resolve(Handle h) {
  World* w = World::Current();
  return w ? w->Get(h) : nullptr;
}

// ---- Ref<T> ----
template <class T>
Ref<T>::Ref(T* target) {
  if (!target) return;
  cached_ = target;
  if constexpr (std::is_same_v<T, GameObject>)
    handle_ = target->handle();
  else
    handle_ = target->gameObject().handle();
}

template <class T>
T* Ref<T>::get() const {
  if (!handle_) return nullptr;
  return Resolve(handle_) ? cached_ : nullptr;
}

// For a behaviour that lives across scene loads as one copy (the host bridge, the options): the first
// copy to wake keeps its root object across loads and takes `instance`; a later copy removes its
// own object. True for the copy that stays.
template <class T>
bool KeepAcrossScenes(T& self, T*& instance) {
  if (instance && instance != &self) {
    World::Current()->Destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  GameObject* root = &self.gameObject();
  while (Transform* p = root->transform.parent()) root = &p->gameObject();
  root->dontDestroyOnLoad = true;
  return true;
}

}  // namespace eng
