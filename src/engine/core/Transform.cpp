/*
 * Derives world poses by walking the parent chain and detects changes by comparing the public
 * local fields with a saved copy. No world value is cached: the getters start from the local
 * fields and apply each parent in turn, and the setters convert a world value back into the
 * parent's space. SetParent joins the two, reading the world pose under the old parent and writing
 * it back under the new one.
 */
#include "Transform.h"

#include "GameObject.h"

#include <algorithm>
#include <cstring>

namespace eng {

Transform* Transform::parent() const { return parent_ ? &parent_->transform : nullptr; }

namespace {
// The bits of a field that differ from its copy's: a look is a few integer compares, without branches.
uint64_t Diff(const Vec3& a, const Vec3& b) {
  // Copying the bytes reads the floats as integers without breaking aliasing rules.
  uint64_t a0, b0;
  uint32_t a1, b1;
  std::memcpy(&a0, &a.x, 8);
  std::memcpy(&b0, &b.x, 8);
  std::memcpy(&a1, &a.z, 4);
  std::memcpy(&b1, &b.z, 4);
  return (a0 ^ b0) | (a1 ^ b1);
}
uint64_t Diff(const Quat& a, const Quat& b) {
  uint64_t a0, b0, a1, b1;
  std::memcpy(&a0, &a.w, 8);
  std::memcpy(&b0, &b.w, 8);
  std::memcpy(&a1, &a.y, 8);
  std::memcpy(&b1, &b.y, 8);
  return (a0 ^ b0) | (a1 ^ b1);
}
// No turn and unit scale, as bits (a -0 takes the general path): such a level only offsets a point,
// and skipping its turn and scale gives the same point (but, at most, the sign of a zero).
bool Unturned(const Quat& q) {
  uint64_t wx, yz;
  std::memcpy(&wx, &q.w, 8);
  std::memcpy(&yz, &q.y, 8);
  // 0x3f800000 is the bit pattern of 1.0f; it fills the low half of wx, so w must be 1 and x, y
  // and z must be +0.
  return (wx ^ 0x3f800000ull) == 0 && yz == 0;
}
bool Plain(const Transform& t) {
  uint64_t sxy;
  uint32_t sz;
  std::memcpy(&sxy, &t.localScale.x, 8);
  std::memcpy(&sz, &t.localScale.z, 4);
  return Unturned(t.localRotation) && (sxy ^ 0x3f8000003f800000ull) == 0 && sz == 0x3f800000u;
}
// A point of t's space in its parent's.
Vec3 ToParent(const Transform& t, Vec3 p) {
  if (Plain(t)) return p + t.localPosition;
  return t.localRotation.Rotate(Vec3::Scale(p, t.localScale)) + t.localPosition;
}
}  // namespace

// Refreshes the saved copy and bumps the versions if anything differs. Marking the round first
// lets version() skip further compares until NewLook.
uint64_t Transform::Look() const {
  lookedRound_ = lookRound_;
  // Compared as bits: a change that is no move (-0 for 0) only costs one more look.
  const uint64_t scale = Diff(localScale, seenScale_) | uint64_t(parent_ != seenParent_);
  if ((Diff(localPosition, seenPosition_) | Diff(localRotation, seenRotation_) | scale) != 0) {
    ++version_;
    if (scale) ++scaleVersion_;
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    seenParent_ = parent_;
  }
  return version_;
}

Vec3 Transform::position() const {
  Vec3 p = localPosition;
  for (const GameObject* o = parent_; o; o = o->transform.parent_) p = ToParent(o->transform, p);
  return p;
}

Quat Transform::rotation() const {
  Quat q = localRotation;
  for (const GameObject* o = parent_; o; o = o->transform.parent_)
    if (!Unturned(o->transform.localRotation)) q = o->transform.localRotation * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  // A plain product per axis; rotations between the levels are not taken into account.
  Vec3 s = localScale;
  for (const GameObject* o = parent_; o; o = o->transform.parent_) s = Vec3::Scale(s, o->transform.localScale);
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = ToParent(*this, local);
  for (const GameObject* o = parent_; o; o = o->transform.parent_) p = ToParent(o->transform, p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost parent first, then this level in the reverse order of ToParent: offset,
  // turn, scale. With offset 10, scale 2 and no turn, world 14 gives (14 - 10) / 2 = 2.
  Vec3 p = parent_ ? parent_->transform.InverseTransformPoint(world) : world;
  p = localRotation.Inverse().Rotate(p - localPosition);
  // Keeps the division finite when an axis is scaled to zero.
  auto safe = [](float v) { return std::abs(v) > 1e-9f ? v : 1e-9f; };
  return {p.x / safe(localScale.x), p.y / safe(localScale.y), p.z / safe(localScale.z)};
}

void Transform::SetPosition(Vec3 world) {
  // Rounds start at 1, so 0 matches none and the next version() compares again even within the
  // current round.
  lookedRound_ = 0;
  localPosition = parent_ ? parent_->transform.InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
  lookedRound_ = 0;
  // World rotation is parent * local, so the parent's inverse goes on the left.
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
    // "A/B" yields part "A" and leaves "B"; empty parts are skipped, so "A//B" finds the same
    // child.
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
        // Among children of the same name, the earliest in child order wins.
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
  // Read before relinking, because these values depend on the old chain.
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
    // World scale 2 under a parent of scale 4 gives a local scale of 0.5.
    localScale = {ws.x / safe(ps.x), ws.y / safe(ps.y), ws.z / safe(ps.z)};
  }
  // Comes last, so hooks run by the activation change see the final parent and pose.
  owner_->OnParentChanged(wasActive);
}

}  // namespace eng
