/*
 * Owns the game objects and drives their behaviours' lives. Objects sit in reusable slots reached
 * by index and generation, while order_ keeps creation order for scans. Activation runs Awake and
 * OnEnable through Awaken and queues a first Start; RunStarts then puts the behaviour in the run
 * lists that the three update phases walk. Destroy only queues, and FlushDestroys or Clear tears
 * trees down. Delayed calls and routines are marked dead first and erased later, since hooks may
 * change these lists while they are walked.
 */
#include "World.h"

#include "Log.h"
#include "Time.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace eng {
World::World() { current_ = this; }

World::~World() {
  Clear(false);
  if (current_ == this) current_ = nullptr;
}

// Reuses the last freed slot before growing slots_. The object takes the slot's present
// generation, so handles to an earlier occupant stay dead. No hook runs here.
GameObject* World::NewObject(std::string name, GameObject* parent, bool built) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.object = std::make_unique<GameObject>(std::move(name));
  GameObject* o = s.object.get();
  o->handle_ = {index, s.generation};
  o->order_ = nextOrder_++;
  o->built_ = built;
  if (parent) {
    o->transform.parent_ = parent;
    parent->transform.children_.push_back(o);
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  order_.push_back(o);
  structureVersion_ = ++structureCounter_;
  ++live_;
  return o;
}

GameObject* World::Create(std::string name, GameObject* parent) { return NewObject(std::move(name), parent, true); }

// EnableTree passes over unbuilt children, so a tree can be assembled under an active parent
// before FinishBuild wakes it.
GameObject* World::CreateUnbuilt(std::string name, GameObject* parent) {
  return NewObject(std::move(name), parent, false);
}

void World::FinishBuild(GameObject* root) {
  // Mark the whole tree built first, so activation inside an Awake sees a consistent tree.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->built_ = true;
    for (GameObject* c : o->transform.children_) stack.push_back(c);
  }
  if (root->activeInHierarchy()) EnableTree(root);
}

// Brings each behaviour of an object as far as it can go: Awake once in its life, OnEnable once
// per activation, and a queued Start if none has run. Flags are set before each hook, so a hook
// that leads back in here does not run the same one twice.
void World::Awaken(GameObject* o) {
  // Indexes, not iterators: an Awake may add behaviours or deactivate the object.
  for (size_t i = 0; i < o->behaviours_.size(); ++i) {
    Behaviour* b = o->behaviours_[i].get();
    if (!o->activeInHierarchy() || o->destroyRequested_) return;
    if (!b->awoken_) {
      b->awoken_ = true;
      b->Awake();
    }
    if (!o->activeInHierarchy()) return;
    if (!b->enabledNow_) {
      b->enabledNow_ = true;
      structureVersion_ = ++structureCounter_;
      if (b->started_) JoinRunLists(b);
      b->OnEnable();
    }
    if (!b->started_ && !b->startQueued_) {
      b->startQueued_ = true;
      startQueue_.push_back({o->handle_, b});
    }
  }
}

void World::EnableTree(GameObject* o) {
  Handle h = o->handle_;
  Awaken(o);
  if (!Get(h) || !o->activeInHierarchy()) return;
  // Copy: an OnEnable may reparent or create children.
  std::vector<Handle> kids;
  for (GameObject* c : o->transform.children_) kids.push_back(c->handle_);
  for (Handle k : kids)
    if (GameObject* c = Get(k))
      if (c->activeSelf_ && c->built_ && c->activeInHierarchy()) EnableTree(c);
}

// Parent first, then the children that are active themselves; those switched off on their own are
// already disabled. Started behaviours leave the run lists and routines stop before OnDisable is
// called.
void World::DisableTree(GameObject* o) {
  for (auto& b : o->behaviours_) {
    if (b->enabledNow_) {
      b->enabledNow_ = false;
      structureVersion_ = ++structureCounter_;
      if (b->started_) LeaveRunLists(b.get());
      StopRoutines(b.get());
      b->OnDisable();
    }
  }
  std::vector<GameObject*> kids = o->transform.children_;
  for (GameObject* c : kids)
    if (c->activeSelf_) DisableTree(c);
}

void World::OnActivated(GameObject* o) { EnableTree(o); }
void World::OnDeactivated(GameObject* o) { DisableTree(o); }

void World::OnAttached(GameObject* o, Behaviour* b) {
  (void)b;
  if (o->activeInHierarchy()) Awaken(o);
}

GameObject* World::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent) {
  if (!prefab || !instancer_) return nullptr;
  GameObject* o = instancer_(*this, prefab, parent);
  if (!o) return nullptr;
  if (!o->desc) o->desc = prefab.desc;  // so a copy can be copied in turn
  // Placed before FinishBuild, so Awake and OnEnable already see the final position and rotation.
  o->transform.SetPosition(position);
  o->transform.SetRotation(rotation);
  FinishBuild(o);
  return o;
}

// Queues rather than deletes, so the object stays usable until the next FlushDestroys. A repeated
// immediate request is ignored through destroyRequested_, and a delayed one holds a handle because
// the object may be gone when it falls due.
void World::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    delayedDestroys_.push_back({object->handle_, Time::time + delay});
    return;
  }
  if (object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyQueue_.push_back(object->handle_);
}

void World::FlushDestroys() {
  for (auto& d : delayedDestroys_)
    if (d.due <= Time::time + 1e-9)
      if (GameObject* o = Get(d.object)) Destroy(o);
  std::erase_if(delayedDestroys_,
                [&](const DelayedDestroy& d) { return d.due <= Time::time + 1e-9 || !Get(d.object); });
  // OnDisable and OnDestroy may request more destructions; keep going until none are left.
  while (!destroyQueue_.empty()) {
    std::vector<Handle> batch;
    // Swapped out, so requests made by the teardown hooks go into a fresh queue for the next
    // round. A child queued beside its parent dies with it, and its handle then gives null.
    batch.swap(destroyQueue_);
    for (Handle h : batch)
      if (GameObject* o = Get(h)) DestroyNow(o);
  }
  std::erase(order_, nullptr);
}

void World::DestroyNow(GameObject* root) {
  // The whole tree counts as going from here on: contacts and wake-ups skip it during its teardown.
  std::vector<GameObject*> marking{root};
  while (!marking.empty()) {
    GameObject* o = marking.back();
    marking.pop_back();
    o->destroyRequested_ = true;
    for (GameObject* c : o->transform.children_) marking.push_back(c);
  }
  if (root->activeInHierarchy() && root->built_) DisableTree(root);
  // Children first, so OnDestroy of a parent still sees nothing half-gone above it.
  std::vector<GameObject*> all;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    all.push_back(o);
    for (GameObject* c : o->transform.children_) stack.push_back(c);
  }
  // For root A, child B and grandchild C, all holds A, B, C, and the reverse walk visits C, B, A.
  // Behaviours that never woke get no OnDestroy.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    for (auto& b : (*it)->behaviours_)
      if (b->awoken_) {
        StopRoutines(b.get());
        b->OnDestroy();
      }
  if (GameObject* p = root->transform.parent_) {
    auto& sib = p->transform.children_;
    sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
  }
  for (GameObject* o : all) {
    Handle h = o->handle_;
    auto pos = std::find(order_.begin(), order_.end(), o);
    // Nulled, not erased, so positions in order_ hold; the callers sweep the nulls afterwards, and
    // scans test for them.
    if (pos != order_.end()) *pos = nullptr;
    for (auto& c : calls_)
      if (c.object == h) c.dead = true;
    Slot& s = slots_[h.index];
    // Raising the generation makes old handles stale; on overflow it skips 0 and goes on with 1.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(h.index);
    --live_;
  }
  // Delete after every handle is dead, so destructors that resolve handles see consistent state.
  for (GameObject* o : all) slots_[o->handle_.index].object.reset();
}

// Destroys roots at once, without the queue, sparing those marked dontDestroyOnLoad when
// keepPersistent is set. Only roots are asked, so the flag on a child does not save it. Pending
// starts, calls and routines of destroyed objects go too, while those of kept objects live on.
void World::Clear(bool keepPersistent) {
  clearing_ = true;
  std::vector<GameObject*> roots = Roots();
  for (GameObject* r : roots)
    if (!(keepPersistent && r->dontDestroyOnLoad)) DestroyNow(r);
  std::erase(order_, nullptr);
  std::erase_if(startQueue_, [&](auto& s) { return !Get(s.first); });
  std::erase_if(calls_, [&](auto& c) { return c.dead || !Get(c.object); });
  std::erase_if(routines_, [&](auto& r) { return !Get(r->object); });
  // Requests for kept objects stay for the next flush; the rest went with the scene.
  std::erase_if(destroyQueue_, [&](Handle h) { return !Get(h); });
  std::erase_if(delayedDestroys_, [&](auto& d) { return !Get(d.object); });
  clearing_ = false;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (GameObject* o : order_)
    if (o && !o->transform.parent_) out.push_back(o);
  return out;
}

// Inactive objects count here too. For "/A/B/C", first is A and rest is B/C. Roots may share a
// name: if the rest is missing under one, the next is tried.
GameObject* World::FindPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* o : order_)
    if (o && !o->transform.parent_ && o->name == first) {
      if (rest.empty()) return o;
      if (Transform* t = o->transform.Find(rest)) return &t->gameObject();
    }
  return nullptr;
}

// A slash makes the text a path; otherwise it is a name matched at any depth, earliest created
// first. Either way only an object active in the hierarchy is returned.
GameObject* World::Find(std::string_view pathOrName) const {
  if (pathOrName.find('/') != std::string_view::npos) {
    GameObject* o = FindPath(pathOrName);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  for (GameObject* o : order_)
    if (o && o->name == pathOrName && o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (GameObject* o : order_)
    if (o && o->tag == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  out.clear();
  for (GameObject* o : order_)
    if (o && o->tag == tag && o->activeInHierarchy()) out.push_back(o);
}

void World::RunStarts() {
  std::vector<std::pair<Handle, Behaviour*>> queue;
  // Starts queued by a Start land in the emptied startQueue_ and wait for the next call.
  queue.swap(startQueue_);
  // The queue is in activation order; Starts, like every phase, go in creation order.
  auto orderOf = [&](Handle h) {
    GameObject* o = Get(h);
    return o ? o->order_ : 0;
  };
  std::stable_sort(queue.begin(), queue.end(), [&](auto& x, auto& y) { return orderOf(x.first) < orderOf(y.first); });
  for (auto& [h, b] : queue) {
    GameObject* o = Get(h);
    if (!o) continue;
    b->startQueued_ = false;
    if (b->started_ || !b->enabledNow_) continue;  // re-queued at its next activation
    b->started_ = true;
    // Joined before Start, so a Start that switches its object off finds its entries and empties
    // them; joining afterwards would leave a disabled behaviour in the lists.
    JoinRunLists(b);
    b->Start();
  }
}

namespace {
bool Before(const World::RunEntry& e, uint64_t order, uint32_t index) {
  return e.order < order || (e.order == order && e.index < index);
}
}  // namespace

World::RunList* World::ListFor(uint32_t phaseBit) {
  switch (phaseBit) {
    case kPhaseFixedUpdate:
      return &runLists_[0];
    case kPhaseUpdate:
      return &runLists_[1];
    case kPhaseLateUpdate:
      return &runLists_[2];
    default:
      return nullptr;
  }
}

// Enters the behaviour in the list of each update phase it overrides, sorted by Before. One
// appended while that phase is running still runs in the same pass.
void World::JoinRunLists(Behaviour* b) {
  uint64_t order = b->object_->order_;
  uint32_t index = b->index_;
  for (uint32_t bit : {kPhaseFixedUpdate, kPhaseUpdate, kPhaseLateUpdate}) {
    if (!(b->phases() & bit)) continue;
    RunList& list = *ListFor(bit);
    auto& v = list.entries;
    // New objects come last in scene order: the usual case is an append.
    if (v.empty() || Before(v.back(), order, index)) {
      v.push_back({order, index, b});
      continue;
    }
    auto at = std::lower_bound(
        v.begin(), v.end(), std::pair{order, index},
        [](const RunEntry& e, std::pair<uint64_t, uint32_t> k) { return Before(e, k.first, k.second); });
    // An emptied entry with the same key may still be waiting for the sweep; filling it again
    // moves nothing, so shifts stays as it is.
    if (at != v.end() && at->order == order && at->index == index) {
      if (!at->behaviour) --list.dead;
      at->behaviour = b;
      continue;
    }
    v.insert(at, {order, index, b});
    ++list.shifts;
  }
}

void World::LeaveRunLists(Behaviour* b) {
  uint64_t order = b->object_->order_;
  uint32_t index = b->index_;
  for (uint32_t bit : {kPhaseFixedUpdate, kPhaseUpdate, kPhaseLateUpdate}) {
    if (!(b->phases() & bit)) continue;
    RunList& list = *ListFor(bit);
    auto& v = list.entries;
    auto at = std::lower_bound(
        v.begin(), v.end(), std::pair{order, index},
        [](const RunEntry& e, std::pair<uint64_t, uint32_t> k) { return Before(e, k.first, k.second); });
    // Emptied in place, so a phase running over the list keeps its position; swept later.
    if (at != v.end() && at->behaviour == b) {
      at->behaviour = nullptr;
      ++list.dead;
    }
  }
}

template <class F>
void World::RunList::Run(F&& f) {
  // Swept only when no run is under way, since a nested run would otherwise move entries under the
  // outer loop.
  if (dead > 0 && running == 0) {
    std::erase_if(entries, [](const RunEntry& e) { return !e.behaviour; });
    dead = 0;
  }
  ++running;
  for (size_t i = 0; i < entries.size(); ++i) {
    RunEntry e = entries[i];
    if (!e.behaviour) continue;
    // With orders 3, 5, 9 and 5 running at i = 1, a join of 4 moves 5 to i = 2; the search finds
    // it there and the loop goes on with 9.
    uint64_t before = shifts;
    f(e.behaviour);
    // Something joined ahead of this entry: find it again, so nothing runs twice or is skipped.
    if (shifts != before)
      i = size_t(std::lower_bound(entries.begin(), entries.end(), e,
                                  [](const RunEntry& x, const RunEntry& k) { return Before(x, k.order, k.index); }) -
                 entries.begin());
  }
  --running;
}

void World::RunFixedUpdate() {
  runLists_[0].Run([](Behaviour* b) { b->FixedUpdate(); });
}
void World::RunUpdate() {
  runLists_[1].Run([](Behaviour* b) { b->Update(); });
}
void World::RunLateUpdate() {
  runLists_[2].Run([](Behaviour* b) { b->LateUpdate(); });
}

void World::AddInvoke(Behaviour* b, std::string_view op, float delay, float rate, bool repeating) {
  if (!b->type_ || !b->type_->FindOp(op)) {
    Log::Warn(b->gameObject().Path(), "delayed call of unknown operation \"" + std::string(op) + "\"");
    return;
  }
  calls_.push_back(
      {b->gameObject().handle(), b, std::string(op), Time::time + std::max(0.0f, delay), rate, repeating, callSeq_++});
  // The earliest due time lets quiet frames skip the scan; cancelling leaves it too early at
  // worst, which costs one extra scan.
  nextDue_ = std::min(nextDue_, calls_.back().due);
}

void World::CancelInvokes(Behaviour* b, std::string_view op, bool all) {
  // Marked, not erased: the request may come from a call that RunDelayedCallsAndRoutines is
  // running by index.
  for (auto& c : calls_)
    if (c.behaviour == b && (all || c.op == op)) c.dead = true;
}

bool World::HasInvoke(const Behaviour* b, std::string_view op, bool any) const {
  for (auto& c : calls_)
    if (!c.dead && c.behaviour == b && (any || c.op == op) && Get(c.object)) return true;
  return false;
}

void World::AddRoutine(Behaviour* b, Routine r) {
  if (!b->gameObject().activeInHierarchy()) return;  // routines only run on active objects
  auto rr = std::make_unique<RunningRoutine>();
  rr->object = b->gameObject().handle();
  rr->behaviour = b;
  rr->routine = std::move(r);
  RunningRoutine* raw = rr.get();
  routines_.push_back(std::move(rr));
  // Runs at once up to its first wait.
  raw->routine.Resume();
  if (raw->routine.done())
    raw->dead = true;
  else
    Schedule(*raw);
}

// The sign of resumeFrame tells which clock a routine waits on: above 0 a frame number, 0 game
// time, -1 real time. A frame wait begun at frame 10 stores 11 and goes on once frameCount reaches
// 11.
void World::Schedule(RunningRoutine& r) {
  const RoutineWait& w = r.routine.wait();
  switch (w.kind) {
    case RoutineWait::Frame:
      r.resumeFrame = Time::frameCount + 1;
      r.resumeAt = 0;
      break;
    case RoutineWait::GameTime:
      r.resumeFrame = 0;
      r.resumeAt = Time::time + w.seconds;
      break;
    case RoutineWait::RealTime:
      r.resumeFrame = -1;
      r.resumeAt = Time::realtimeSinceStartup + w.seconds;
      break;
  }
}

// Marked dead only, since a routine may stop its own behaviour's routines while it is still
// running.
void World::StopRoutines(Behaviour* b) {
  for (auto& r : routines_)
    if (r->behaviour == b) r->dead = true;
}

void World::RunDelayedCallsAndRoutines() {
  // Delayed calls due by now, earliest first; calls added while running wait for the next frame.
  std::vector<size_t>& due = dueScratch_;
  due.clear();
  if (!calls_.empty() && Time::time + 1e-9 >= nextDue_) {
    for (size_t i = 0; i < calls_.size(); ++i)
      if (!calls_[i].dead && calls_[i].due <= Time::time + 1e-9) due.push_back(i);
    // Ties go by seq, as std::sort alone does not keep equal elements in order.
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
      return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
    });
    for (size_t i : due) {
      // Checked one by one: an earlier call this frame may have cancelled this one.
      if (calls_[i].dead) continue;
      // The next time counts from the due time, not from now, so late frames add no drift: due 1.0
      // at rate 0.5 becomes 1.5 even when run at 1.1. A call runs at most once per pass, and the
      // floor keeps a zero rate moving.
      if (calls_[i].repeating)
        calls_[i].due += std::max(calls_[i].rate, 1e-4f);
      else
        calls_[i].dead = true;
      // Calls need only a living object; unlike routines, they run on an inactive one too.
      if (!Get(calls_[i].object)) continue;
      Behaviour* b = calls_[i].behaviour;
      // Looked up before the call, which may add calls and so move calls_.
      if (auto* fn = b->type_ ? b->type_->FindOp(calls_[i].op) : nullptr) (*fn)(*b);
    }
    std::erase_if(calls_, [](const PendingCall& c) { return c.dead; });
    nextDue_ = std::numeric_limits<double>::infinity();
    for (const PendingCall& c : calls_) nextDue_ = std::min(nextDue_, c.due);
  }

  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RunningRoutine* r = routines_[i].get();
    if (r->dead) continue;
    GameObject* o = Get(r->object);
    if (!o || !o->activeInHierarchy()) {
      r->dead = true;
      continue;
    }
    bool ready = r->resumeFrame > 0    ? Time::frameCount >= r->resumeFrame
                 : r->resumeFrame == 0 ? Time::time + 1e-9 >= r->resumeAt
                                       : Time::realtimeSinceStartup + 1e-9 >= r->resumeAt;
    if (!ready) continue;
    r->routine.Resume();
    if (r->routine.done())
      r->dead = true;
    else if (!r->dead)
      Schedule(*r);
  }
  std::erase_if(routines_, [](const auto& r) { return r->dead; });
}

}  // namespace eng
