/*
 * Stores each pose relative to the parent and derives world values by walking up the parent chain.
 * World matrices are kept with a stamp and rebuilt when PoseStamp no longer matches; PoseChanged
 * is what makes them stale. The tree is held twice, as a parent pointer and as an ordered child
 * list, and the two must change together. Parentless objects take their sibling order from the
 * scene's root list instead. SetParent ties these parts together: it relinks the tree, moves the
 * subtree between scenes and can restore the world pose.
 */
#include "engine/core/Transform.h"

#include "engine/core/Codec.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cstring>

namespace engine {

ENGINE_REGISTER_TYPE(Transform)

void Transform::DeclareFields(FieldSet<Transform>& fields) {
    fields.Add("localPosition", &Transform::_localPosition)
        .Add("localRotation", &Transform::_localRotation)
        .Add("localScale", &Transform::_localScale);
}

namespace {
// Canvases and layouts set the same values every frame: only a real change (to the bit) makes
// kept world matrices stale.
template <class T>
bool Assign(T& field, const T& value) {
    // Unlike ==, a byte comparison treats 0.0 and -0.0 as different and an identical NaN as
    // unchanged.
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
    field = value;
    return true;
}
} // namespace

void Transform::SetLocalPosition(const Vector3& value) {
    if (Assign(_localPosition, value)) PoseChanged();
}
void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalized before the comparison because the field holds the normalized form; the raw value
    // could look like a change when the rotation is the same.
    if (Assign(_localRotation, value.Normalized())) PoseChanged();
}
void Transform::SetLocalScale(const Vector3& value) {
    if (Assign(_localScale, value)) PoseChanged();
}

// PoseChanged takes no instance, so a change to one transform makes the kept matrices of all of
// them stale; that is how a child notices a moved ancestor without being told. The parent's matrix
// goes on the left, so the local pose applies first: a child at x = 2 under an unrotated, unscaled
// parent at x = 10 lands at 12.
Matrix4x4 Transform::LocalToWorldMatrix() const {
    const std::uint64_t stamp = PoseStamp();
    if (_localToWorldStamp == stamp) return _localToWorld;
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _localToWorldStamp = stamp;
    return _localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // The inverse is not kept, so it is computed again on each call.
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::Position() const {
    // Goes through the parent's matrix, which avoids building this transform's own.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(const Vector3& world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    PoseChanged();
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for the local rotation: with the parent at 90 degrees about y
    // and a world rotation of 120 about y, 30 is stored.
    _localRotation = (_parent ? Quaternion::Inverse(_parent->Rotation()) * world : world).Normalized();
    PoseChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    SetLocalRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    // A product per axis that ignores rotation: parent (2, 1, 1) and local (3, 1, 1) give (6, 1,
    // 1) even when the child is turned. With rotated, unevenly scaled parents it is only an
    // approximation.
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    // Only rotations are applied, so scale does not change the length; TransformVector goes
    // through the matrix and does include scale.
    return Rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // A Self translation is turned by the rotation but not scaled, so its length is in world
    // units.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// The side of the multiplication selects the axes: delta on the right turns about the object's own
// axes, on the left about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

// Turns the offset from the point, then the object itself. With the point at x = 1, the object at
// x = 3 and 180 degrees about y, the offset 2 becomes -2 and the object ends at x = -1.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - Position();
    // The limit is on the squared length, so a target nearer than about 1e-6 gives no usable
    // direction and the rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= _children.size())
        throw IndexOutOfRangeException("Transform child out of bounds: " + std::to_string(index));
    return _children[index];
}

// Each pass consumes one name: "Arm/Hand" finds the child "Arm", then "Hand" below it. The first
// child with a matching name is final, so a later sibling "Arm" is not tried when the first has no
// "Hand". Inactive children match too, and an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse itself as parent. A null argument gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

namespace {
// Null when the object is in no scene. The const_cast lets SetSiblingIndex reorder the scene's own
// list.
std::vector<SceneObject*>* SiblingRoots(const Transform* t) {
    Scene* scene = t->sceneObject()->GetScene();
    return scene ? const_cast<std::vector<SceneObject*>*>(&scene->GetRootObjects()) : nullptr;
}
} // namespace

// An object that is in no list, or not found among the roots, reports 0.
int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return int(it - _parent->_children.begin());
    }
    if (auto* roots = SiblingRoots(this)) {
        auto it = std::find(roots->begin(), roots->end(), sceneObject());
        return it == roots->end() ? 0 : int(it - roots->begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // Erasing first makes the index refer to the final order: moving A to 2 in [A, B, C]
        // leaves [B, C], then inserts at 2 for [B, C, A]. The clamp also uses the shortened list,
        // so a negative index means first and a large one last.
        list.erase(it);
        std::size_t at = std::size_t(std::clamp(index, 0, int(list.size())));
        list.insert(list.begin() + std::ptrdiff_t(at), item);
    };
    if (_parent)
        move(_parent->_children, this);
    else if (auto* roots = SiblingRoots(this))
        move(*roots, sceneObject());
}

void Transform::SetAsLastSibling() {
    std::size_t count =
        _parent ? _parent->_children.size() : (SiblingRoots(this) ? SiblingRoots(this)->size() : 1);
    // The count includes this transform, so the last position is one less; the fallback of 1 gives
    // index 0.
    SetSiblingIndex(int(count) - 1);
}

// SetParent edits _children, so the back is read again on each pass instead of iterating. Children
// that become scene roots are appended in reverse order: [A, B] joins as B, A.
void Transform::DetachChildren() {
    while (!_children.empty())
        _children.back()->SetParent(nullptr, true);
}

void Transform::CopyPoseFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    PoseChanged();
}

// Changes only the list; the caller must set the child's _parent. An index past the end appends.
void Transform::InsertChild(Transform* child, std::size_t index) {
    _children.insert(_children.begin() + std::ptrdiff_t(std::min(index, _children.size())), child);
    PoseChanged();
}

void Transform::RemoveChild(Transform* child) {
    std::erase(_children, child);
    PoseChanged();
}

// Works in a fixed order: refuse invalid requests, record the world pose, unlink, relink, update
// the scene, restore the pose, then notify. The refusals come before any change, so a rejected
// call leaves the tree as it was.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* self = sceneObject();
    if (self->_destroying) return;
    if (parent == _parent) {
        if (parent || self->IsTemplate()) return;
        // A root already listed in its scene stays where it is; a detached object joins a scene.
        if (self->_scene) {
            const auto& roots = self->_scene->Roots();
            if (std::find(roots.begin(), roots.end(), self) != roots.end()) return;
        }
    }
    // Without this check the parent chain could form a loop, and walks such as Root would not end.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make an object a child of itself or of one of its descendants.", self);
        return;
    }
    if (parent &&
        (parent->sceneObject()->_destroying || parent->sceneObject()->IsTemplate() != self->IsTemplate())) {
        Debug::LogError("Cannot set the parent of " + self->Name() + " to " + parent->Name() +
                            ": it is being destroyed or is part of an object template.",
                        self);
        return;
    }

    // Read before unlinking, because all three values depend on the current _parent.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    if (_parent)
        _parent->RemoveChild(this);
    else if (self->_scene)
        self->_scene->RemoveRoot(self);

    _parent = parent;
    PoseChanged();
    Scene* scene = nullptr;
    if (parent) {
        parent->_children.push_back(this);
        scene = parent->sceneObject()->_scene;
    } else if (!self->IsTemplate()) {
        // An object leaving its parent becomes a root of the scene it is already in; only one
        // without a scene joins the active scene.
        scene = self->_scene ? self->_scene : SceneManager::GetActiveScene();
        if (scene) scene->Roots().push_back(self);
    }
    // Descendants carry their own scene pointer, so the whole subtree has to follow.
    if (scene != self->_scene) CoreAccess::SetSceneOfSubtree(self, scene);

    if (worldPositionStays) {
        // Runs after relinking because the setters convert through the new parent. When
        // worldPositionStays is false, the local values are kept and the object may move in the
        // world.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under parent scale 2 becomes local 3. A parent scale near zero cannot be
        // divided by, so the world value is stored unchanged.
        auto divide = [](float a, float b) { return Mathf::Abs(b) < 1e-12f ? a : a / b; };
        _localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z));
        PoseChanged();
    }
    OnParentChanged();
    // Comes last because the new ancestors may differ in active state, and the refresh needs the
    // final links.
    if (!self->IsTemplate()) Lifecycle::RefreshActive(self);
}

} // namespace engine
