/*
 * Stores only the local pose and derives world values on each call by climbing the parent chain;
 * the world setters convert back into the parent's space. Moving a parent thus carries its
 * children along with nothing to invalidate, at a cost that grows with depth. SetParent updates
 * both ends of the link and then has the object recompute its active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& p) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, a world position of (14, 0, 0) is
    // stored as (2, 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
    return parent_ ? Normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
    // The world rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation_ = parent_ ? Normalize(Inverse(parent_->rotation()) * q) : Normalize(q);
}

Vec3 Transform::eulerAngles() const {
    return EulerAngles(rotation());
}
void Transform::SetEulerAngles(const Vec3& e) {
    SetRotation(Euler(e));
}
Vec3 Transform::localEulerAngles() const {
    return EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vec3& e) {
    localRotation_ = Euler(e);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis and ignores rotation, so the result is only approximate when a
    // rotated child sits below an unevenly scaled parent.
    for (Transform* p = parent_; p; p = p->parent_)
        s *= p->localScale_;
    return s;
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::forward() const {
    return rotation() * vec3::forward;
}
Vec3 Transform::right() const {
    return rotation() * vec3::right;
}
Vec3 Transform::up() const {
    return rotation() * vec3::up;
}

void Transform::SetForward(const Vec3& f) {
    // The limit is on the squared length, so vectors shorter than about 1e-6 count as having no
    // direction and leave the rotation as it was.
    if (SqrMagnitude(f) < 1e-12f) return;
    SetRotation(LookRotation(Normalized(f), vec3::up));
}
void Transform::SetRight(const Vec3& r) {
    if (SqrMagnitude(r) < 1e-12f) return;
    // Built afresh from vec3::right, so any earlier twist about that axis is lost.
    SetRotation(FromToRotation(vec3::right, Normalized(r)));
}
void Transform::SetUp(const Vec3& u) {
    if (SqrMagnitude(u) < 1e-12f) return;
    SetRotation(FromToRotation(vec3::up, Normalized(u)));
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    // Scale, then rotation, then translation. With scale 2 and position (1, 0, 0), unrotated, the
    // point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vec3 v = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(v) : v;
}

static Vec3 SafeDivide(const Vec3& v, const Vec3& s) {
    // An axis with zero scale has no inverse; giving 0 keeps infinities and NaN out of the stored
    // pose.
    auto d = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    // Undoes the steps in reverse, from the root's down to this transform's own.
    Vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    return SafeDivide(Inverse(localRotation_) * (local - localPosition_), localScale_);
}

Vec3 Transform::TransformDirection(const Vec3& d) const {
    return rotation() * d;
}
Vec3 Transform::InverseTransformDirection(const Vec3& d) const {
    return Inverse(rotation()) * d;
}

// Like TransformPoint without the translation, so position has no influence but scale changes the
// length.
Vec3 Transform::TransformVector(const Vec3& v) const {
    Vec3 r = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(r) : r;
}

Vec3 Transform::InverseTransformVector(const Vec3& v) const {
    Vec3 local = parent_ ? parent_->InverseTransformVector(v) : v;
    return SafeDivide(Inverse(localRotation_) * local, localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so the local transform is applied to a point first.
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

void Transform::Translate(const Vec3& delta, Space relativeTo) {
    // TransformDirection leaves scale out, so a delta of length 1 moves the object one world unit
    // even when it is scaled.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
    Quat r = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left of the world rotation.
    if (relativeTo == Space::Self)
        localRotation_ = Normalize(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
    if (SqrMagnitude(axis) < 1e-12f) return;
    Quat r = AngleAxis(degrees, Normalized(axis));
    if (relativeTo == Space::Self)
        localRotation_ = Normalize(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (SqrMagnitude(axis) < 1e-12f) return;
    Quat r = AngleAxis(degrees, Normalized(axis));
    // Swings the offset from the point, then applies the same turn to the orientation, so the
    // object keeps the same side towards the point.
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldPosition, const Vec3& worldUp) {
    Vec3 d = worldPosition - position();
    if (SqrMagnitude(d) < 1e-12f) return;
    SetRotation(LookRotation(Normalized(d), worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf is true for the transform itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values depend on parent_, so they have to be read before the link changes.
    Vec3 p = position();
    Quat q = rotation();
    Vec3 s = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Without this the local values stay, and the object shifts in the world to wherever the new
    // parent puts them.
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(q);
        Vec3 ps = parent_ ? parent_->lossyScale() : vec3::one;
        // A world scale of 2 under a parent of scale 4 is stored as 0.5. An axis on which the
        // parent's scale is 0 becomes 0.
        localScale_ = SafeDivide(s, ps);
    }
    // The new parent may differ in active state from the old one, which changes the effective
    // state of this whole subtree.
    gameObject().RefreshActive();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::stringstream ss(path);
    std::string part;
    // Descends one level for each part. Empty parts are skipped, so "/a//b" equals "a/b", and an
    // empty path returns this transform.
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first live child with the name wins, with no return to a later sibling of the same
        // name if a deeper part is missing.
        for (Transform* c : cur->children_)
            if (c->gameObject().IsAlive() && c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    // Roots have no sibling list here, so all of them report 0.
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::DetachChildren() {
    // Iterates over a copy, since SetParent erases each child from children_.
    auto kids = children_;
    for (Transform* c : kids)
        c->SetParent(nullptr, true);
}

}  // namespace engine
