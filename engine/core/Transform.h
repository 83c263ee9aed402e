#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a scene object, and its place in the tree. World values
// are derived from the chain of parents; the world matrix is kept until any pose or parent
// in the engine changes.
class Transform : public Component {
    ENGINE_OBJECT(Transform, Component)
public:
    Transform() = default;
    static void DeclareFields(FieldSet<Transform>& fields);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale, ignoring skew from rotated, non-uniformly scaled parents.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }
    void SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), right)); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }

    // The tree.
    Transform* Parent() const { return _parent; }
    // Re-parents; with `worldPositionStays` the world pose is kept, else the local values are.
    // A null parent moves the object to the root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const;
    // The direct child with this name, or a path of names ("a/b/c"); none when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

protected:
    // Derived transforms copy their extra state when they replace a plain transform.
    virtual void CopyPoseFrom(const Transform& other);
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Cloner;

    void InsertChild(Transform* child, std::size_t index);
    void RemoveChild(Transform* child);
    // Every write of a local pose or a parent link calls it: kept world matrices go stale.
    static void PoseChanged() noexcept { ++s_poseChanges; }
    std::uint64_t PoseStamp() const noexcept { return s_poseChanges + detail::g_fieldWrites; }

    static inline std::uint64_t s_poseChanges = 1;

    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _localToWorld;
    mutable std::uint64_t _localToWorldStamp = 0;
};

} // namespace engine
