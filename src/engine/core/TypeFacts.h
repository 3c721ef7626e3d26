#pragma once
// What the engine knows of one behaviour class: which lifecycle hooks it overrides (the world runs
// a phase only for those) and which classes it is (component look-ups ask it instead of
// dynamic_cast, whose misses compare type names).

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class Behaviour;
struct Collision2D;
class Collider2D;

// Hooks a behaviour class may override, as bits.
enum PhaseBits : uint32_t {
  kPhaseUpdate = 1u << 0,
  kPhaseFixedUpdate = 1u << 1,
  kPhaseLateUpdate = 1u << 2,
  kPhaseCollisionEnter = 1u << 3,
  kPhaseCollisionStay = 1u << 4,
  kPhaseCollisionExit = 1u << 5,
  kPhaseTriggerEnter = 1u << 6,
  kPhaseTriggerStay = 1u << 7,
  kPhaseTriggerExit = 1u << 8,
  kPhaseContacts = kPhaseCollisionEnter | kPhaseCollisionStay | kPhaseCollisionExit | kPhaseTriggerEnter |
                   kPhaseTriggerStay | kPhaseTriggerExit,
  kPhaseAll = (1u << 9) - 1,
};

// The hooks T overrides: a member pointer names the class that declares the hook T sees.
template <class T, class Base = Behaviour>
constexpr uint32_t PhasesOf() {
  uint32_t m = 0;
  using Plain = void (Base::*)();
  using Col = void (Base::*)(const Collision2D&);
  using Trig = void (Base::*)(Collider2D&);
  if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) m |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) m |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) m |= kPhaseLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), Col>) m |= kPhaseCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay2D), Col>) m |= kPhaseCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit2D), Col>) m |= kPhaseCollisionExit;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trig>) m |= kPhaseTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), Trig>) m |= kPhaseTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit2D), Trig>) m |= kPhaseTriggerExit;
  return m;
}

class TypeFacts {
 public:
  // The facts of the class with this type_info, made on first use and kept for the program's life.
  static TypeFacts& Of(const std::type_info& type);

  const std::type_info& type() const { return *type_; }
  // Hooks the class overrides; every hook until the class is known by its template.
  uint32_t phases() const { return phases_; }
  void SetPhases(uint32_t p) { phases_ = p; }

  // Whether an object of this class is a `Target`; `sample` is one such object, for the first ask.
  template <class Target>
  bool IsA(Behaviour* sample) {
    const std::type_info* want = &typeid(Target);
    if (want == type_) return true;
    for (const auto& [t, is] : isA_)
      if (t == want) return is;
    bool is = dynamic_cast<Target*>(sample) != nullptr;
    isA_.push_back({want, is});
    return is;
  }

 private:
  explicit TypeFacts(const std::type_info& t) : type_(&t) {}
  const std::type_info* type_;
  uint32_t phases_ = kPhaseAll;
  std::vector<std::pair<const std::type_info*, bool>> isA_;
};

}  // namespace eng
