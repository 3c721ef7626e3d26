#include "Transform.h"

#include "GameObject.h"

#include <algorithm>

namespace eng {

Transform* Transform::parent() const { return parent_ ? &parent_->transform : nullptr; }

uint64_t Transform::version() const {
  if (lookedRound_ == lookRound_) return version_;
  lookedRound_ = lookRound_;
  // Float compares, inlined (a memcmp of 12 bytes is a library call); -0 against 0 is the same pose.
  const Vec3 &p = localPosition, &s = localScale, &sp = seenPosition_, &ss = seenScale_;
  const Quat &q = localRotation, &sq = seenRotation_;
  if (p.x != sp.x || p.y != sp.y || p.z != sp.z || q.w != sq.w || q.x != sq.x || q.y != sq.y || q.z != sq.z ||
      s.x != ss.x || s.y != ss.y || s.z != ss.z || parent_ != seenParent_) {
    ++version_;
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    seenParent_ = parent_;
  }
  return version_;
}

uint64_t Transform::chainVersion() const {
  // Versions only grow, so their sum grows whenever any one of them does.
  uint64_t v = version();
  for (const GameObject* o = parent_; o; o = o->transform.parent_) v += o->transform.version();
  return v;
}

Vec3 Transform::position() const {
  Vec3 p = localPosition;
  for (const GameObject* o = parent_; o; o = o->transform.parent_) {
    const Transform& t = o->transform;
    p = t.localRotation.Rotate(Vec3::Scale(p, t.localScale)) + t.localPosition;
  }
  return p;
}

Quat Transform::rotation() const {
  Quat q = localRotation;
  for (const GameObject* o = parent_; o; o = o->transform.parent_) q = o->transform.localRotation * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (const GameObject* o = parent_; o; o = o->transform.parent_) s = Vec3::Scale(s, o->transform.localScale);
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localRotation.Rotate(Vec3::Scale(local, localScale)) + localPosition;
  return parent_ ? parent_->transform.TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->transform.InverseTransformPoint(world) : world;
  p = localRotation.Inverse().Rotate(p - localPosition);
  auto safe = [](float v) { return std::abs(v) > 1e-9f ? v : 1e-9f; };
  return {p.x / safe(localScale.x), p.y / safe(localScale.y), p.z / safe(localScale.z)};
}

void Transform::SetPosition(Vec3 world) {
  lookedRound_ = 0;
  localPosition = parent_ ? parent_->transform.InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
  lookedRound_ = 0;
  localRotation = parent_ ? parent_->transform.rotation().Inverse() * world : world;
}

void Transform::RotateZ(float degrees) { SetRotation(Quat::AboutZ(degrees) * rotation()); }

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < int(children_.size()) ? &children_[size_t(i)]->transform : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent();
      if (!cur) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    for (GameObject* c : cur->children_)
      if (c->name == part) {
        next = &c->transform;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* np = newParent ? &newParent->gameObject() : nullptr;
  if (np == parent_) return;
  for (GameObject* a = np; a; a = a->transform.parent_)
    if (a == owner_) return;  // would make a cycle
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  if (parent_) {
    auto& sib = parent_->transform.children_;
    sib.erase(std::remove(sib.begin(), sib.end(), owner_), sib.end());
  }
  parent_ = np;
  lookedRound_ = 0;
  if (np) np->transform.children_.push_back(owner_);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = np ? np->transform.lossyScale() : Vec3{1, 1, 1};
    auto safe = [](float v) { return std::abs(v) > 1e-9f ? v : 1e-9f; };
    localScale = {ws.x / safe(ps.x), ws.y / safe(ps.y), ws.z / safe(ps.z)};
  }
  owner_->OnParentChanged(wasActive);
}

}  // namespace eng
