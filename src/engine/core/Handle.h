#pragma once
// Handles to objects: an index into the world's object table plus the generation of that slot,
// so a handle to a destroyed object reads as empty instead of dangling.

#include <cstdint>

namespace eng {

class GameObject;

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = no object
  bool operator==(const Handle&) const = default;
  explicit operator bool() const { return generation != 0; }
};

// Resolves a handle against the running world; null once the object is gone (defined in World.h).
inline GameObject* Resolve(Handle h);

// A reference to an object, or to the first behaviour of type T on it, that reads as empty once
// the object is destroyed. T is GameObject or a behaviour type.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target);  // null gives an empty reference
  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
  T* cached_ = nullptr;
};

}  // namespace eng
