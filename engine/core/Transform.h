/*
 * Keeps a local pose and the links of the hierarchy, and offers the same pose in world space.
 * Local getters return stored values, while world getters compute theirs through the parents and
 * return copies. Points, directions and vectors have separate conversions because translation and
 * scale apply to them differently.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Selects whether a move or turn follows the world's axes or the transform's own.
enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent; every object has exactly one.
class Transform : public Component {
  public:
    // World pose
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& e);
    // Has no setter, because rotated parents can produce a world scale that three numbers can't
    // express.
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    // Local pose
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Quat& localRotation() const { return localRotation_; }
    // Normalizes its input, so callers may pass a slightly drifted product of rotations.
    void SetLocalRotation(const Quat& q) { localRotation_ = Normalize(q); }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& e);
    const Vec3& localScale() const { return localScale_; }
    // Zero is accepted; inverse conversions then return 0 on that axis.
    void SetLocalScale(const Vec3& s) { localScale_ = s; }

    // Axes
    Vec3 forward() const;
    void SetForward(const Vec3& f);  // LookRotation(f, up); a zero vector is ignored
    Vec3 right() const;
    void SetRight(const Vec3& r);
    Vec3 up() const;
    void SetUp(const Vec3& u);

    // Conversions (points with scale, directions without, vectors with scale)
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 InverseTransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const;
    Vec3 InverseTransformVector(const Vec3& v) const;
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    // Motion
    void Translate(const Vec3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldPosition, const Vec3& worldUp = vec3::up);
    void LookAt(const Transform& target, const Vec3& worldUp = vec3::up);

    // Hierarchy
    Transform* parent() const { return parent_; }
    // Null makes this a root. The call does nothing when newParent is already the parent, or is
    // this transform or one of its descendants.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A live view: reparenting or detaching a child while looping over it invalidates the
    // iterators, so copy it first.
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(const std::string& path) const;  // child by name, "a/b" for deeper
    bool IsChildOf(const Transform& other) const;    // true for itself too
    int GetSiblingIndex() const;
    void DetachChildren();

  private:
    friend class SceneObject;
    friend class World;
    Vec3 localPosition_{0, 0, 0};
    // The first argument is w, so this is the identity rotation.
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // Null for a root. Not owned, and must match the parent's children_: each link is recorded at
    // both ends.
    Transform* parent_ = nullptr;
    // Not owned either; the components belong to their objects. SetParent appends, so a child that
    // is moved here becomes the last sibling.
    std::vector<Transform*> children_;
};

}  // namespace engine
