#pragma once
// Builders of small physics scenes: probes with a body and a collider.

#include "engine/EngineFixture.h"

#include <box2d/box2d.h>

namespace eng::test {

enum class Kind { StaticCollider, Dynamic, Kinematic };

class PhysicsFixture : public EngineFixture {
 protected:
  PhysicsFixture() { physics.gravity = {0, 0}; }

  // A probe with a circle collider; Dynamic and Kinematic add a Rigidbody2D first.
  Probe* Ball(const std::string& name, Vec2 at, float radius, Kind kind, bool trigger = false,
              GameObject* parent = nullptr) {
    Probe* p = Spawn(name, at, parent);
    AddBody(p->gameObject(), kind);
    auto* c = p->gameObject().AddComponent<CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    return p;
  }
  Probe* Box(const std::string& name, Vec2 at, Vec2 size, Kind kind, bool trigger = false,
             GameObject* parent = nullptr) {
    Probe* p = Spawn(name, at, parent);
    AddBody(p->gameObject(), kind);
    auto* c = p->gameObject().AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return p;
  }
  static Rigidbody2D* AddBody(GameObject& o, Kind kind) {
    if (kind == Kind::StaticCollider) return nullptr;
    auto* rb = o.AddComponent<Rigidbody2D>();
    if (kind == Kind::Kinematic) rb->SetBodyType("Kinematic");
    return rb;
  }
  static Rigidbody2D* BodyOf(Probe* p) { return p->GetComponent<Rigidbody2D>(); }
  static Vec2 Pos(Probe* p) { return p->transform().position().xy(); }
};

// Contact lines of one probe, checked as a well-formed sequence: enters and exits alternate,
// starting with an enter, and stays only come between an enter and its exit.
inline ::testing::AssertionResult Balanced(const Trace& t, const std::string& who, const std::string& kind) {
  int open = 0;
  for (auto& l : t.Of(who + "." + kind)) {
    std::string what = l.substr(who.size() + 1 + kind.size());
    if (what.starts_with("Enter")) {
      if (open++ != 0) return ::testing::AssertionFailure() << who << ": a second enter before an exit";
    } else if (what.starts_with("Exit")) {
      if (open-- != 1) return ::testing::AssertionFailure() << who << ": an exit without an enter";
    } else if (open != 1) {
      return ::testing::AssertionFailure() << who << ": a stay outside enter..exit";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace eng::test
