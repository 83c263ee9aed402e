/*
 * Keeps an element's anchored position and the base transform's local position in step. Plain
 * transform operations write the local position without telling this class, so Reconcile notices
 * the difference later by comparing it with the last synced x and y, and derives the anchored
 * position from it. ApplyAnchoredPosition goes the other way. Changes to the rectangle must
 * reconcile the element and its descendants first, then change, then apply to them again, because
 * both directions depend on the parent's rectangle at that moment.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"

#include <cmath>
#include <limits>

namespace engine {

template <>
struct Codec<RectTransform::AnchoredField> {
    static void Read(const Json& j, RectTransform::AnchoredField& v, ReadContext& c) {
        Codec<Vector2>::Read(j, v.value, c);
        // Tells OnAfterDeserialize that the anchored position was given and takes precedence over
        // the local position.
        v.assigned = true;
    }
    static Json Write(const RectTransform::AnchoredField& v, WriteContext& c) {
        v.owner->Reconcile();
        return Codec<Vector2>::Write(v.value, c);
    }
    static void Copy(const RectTransform::AnchoredField& source, RectTransform::AnchoredField& destination,
                     CloneContext&) {
        // The source may have been moved as a plain transform, so it is brought up to date before
        // copying. The destination's owner is left alone, since it must keep pointing at its own
        // transform.
        source.owner->Reconcile();
        destination.value = source.value;
        destination.assigned = true;
    }
};

ENGINE_REGISTER_TYPE(RectTransform)

namespace {
// NaN compares unequal to everything, itself included, so storing it as the synced position forces
// the next Reconcile to run.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}

RectTransform::RectTransform() {
    _anchored.owner = this;
}

void RectTransform::DeclareFields(FieldSet<RectTransform>& fields) {
    fields.Add("anchorMin", &RectTransform::_anchorMin)
        .Add("anchorMax", &RectTransform::_anchorMax)
        .Add("anchoredPosition", &RectTransform::_anchored)
        .Add("sizeDelta", &RectTransform::_sizeDelta)
        .Add("pivot", &RectTransform::_pivot);
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    SceneObject* object = SceneObject::Create(std::move(name), parent);
    return object->AddComponent<RectTransform>();
}

// rect() and this method call each other up the chain of parents; nothing is cached, so the cost
// grows with depth.
Rect RectTransform::ParentRect() const {
    if (auto* parent = ObjectCast<const RectTransform>(Parent())) return parent->rect();
    return Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // With a parent spanning x -100 to 100, anchors at 0 and 0.5 and a pivot of 0.5, the fraction
    // is 0.25 and the reference point lies at x -50.
    Vector2 fraction = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), fraction);
}

Vector2 RectTransform::Size(const Rect& parentRect) const {
    // A parent 200 wide with anchors at 0.25 and 0.75 and a size delta of 20 gives 100 + 20 = 120.
    return Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 size = Size(ParentRect());
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

void RectTransform::Reconcile() const {
    Vector3 local = LocalPosition();
    // Written this way so that the NaN of a transform never synced always reconciles.
    if (local.x == _syncedLocal.x && local.y == _syncedLocal.y) return;
    // A local x of 30 with the reference at -50 becomes an anchored x of 80.
    _anchored.value = Vector2(local.x, local.y) - AnchorReference(ParentRect());
    _syncedLocal = Vector2(local.x, local.y);
}

void RectTransform::ApplyAnchoredPosition() {
    Vector2 xy = AnchorReference(ParentRect()) + _anchored.value;
    SetLocalPosition(Vector3(xy.x, xy.y, LocalPosition().z));
    // Recording the new position keeps the next Reconcile from taking it for an outside move.
    _syncedLocal = xy;
}

// Descends through rectangle children only. Below a plain transform the parent rectangle counts as
// zero, so a change up here does not affect those elements.
void RectTransform::ReconcileChildren() const {
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = ObjectCast<const RectTransform>(GetChild(i))) {
            child->Reconcile();
            child->ReconcileChildren();
        }
}

void RectTransform::ApplyToChildren() {
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = ObjectCast<RectTransform>(GetChild(i))) {
            child->ApplyAnchoredPosition();
            child->ApplyToChildren();
        }
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // Outside moves must be measured against the old rectangle. Take a child anchored to the right
    // edge and moved to x 90, in a parent with a centred pivot that widens from 200 to 300.
    // Reconciled first, its offset is 90 - 100 = -10 and it lands at 140; reconciled afterwards,
    // the offset would be -60 and it would stay at 90.
    Reconcile();
    ReconcileChildren();
    change();
    ApplyAnchoredPosition();
    ApplyToChildren();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (value == _anchorMin) return;
    ChangeRect([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (value == _anchorMax) return;
    ChangeRect([&] { _anchorMax = value; });
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value == _sizeDelta) return;
    ChangeRect([&] { _sizeDelta = value; });
}

void RectTransform::SetPivot(const Vector2& value) {
    if (value == _pivot) return;
    ChangeRect([&] { _pivot = value; });
}

Vector2 RectTransform::AnchoredPosition() const {
    Reconcile();
    return _anchored.value;
}

// Moving the element leaves its rectangle in local space as it was, so the children need no
// update.
void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Reconcile();
    _anchored.value = value;
    ApplyAnchoredPosition();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 xy = AnchoredPosition();
    return Vector3(xy.x, xy.y, LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Vector3 local = LocalPosition();
    // Only z changes here, so the Reconcile that follows sees no outside move in x or y.
    SetLocalPosition(Vector3(local.x, local.y, value.z));
    SetAnchoredPosition(Vector2(value.x, value.y));
}

Vector2 RectTransform::OffsetMin() const {
    // An anchored x of 10 with a size delta of 100 and a pivot of 0.5 gives a minimum of -40 and a
    // maximum of 60.
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 change = value - OffsetMin();
    if (change == Vector2::Zero()) return;
    ChangeRect([&] {
        // Moving the minimum from -40 to -20 with the maximum at 60 shrinks the size delta from
        // 100 to 80 and, with a centred pivot, shifts the anchored x from 10 to 20. The maximum is
        // then 20 + 40 = 60, as before.
        _sizeDelta -= change;
        _anchored.value += Vector2::Scale(change, Vector2::One() - _pivot);
    });
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 change = value - OffsetMax();
    if (change == Vector2::Zero()) return;
    ChangeRect([&] {
        _sizeDelta += change;
        _anchored.value += Vector2::Scale(change, _pivot);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // Solves Size for the delta: a width of 150 under a 200-wide parent with anchors at 0 and 1
    // needs -50. The other axis keeps its value.
    delta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners[0] = Vector3(r.XMin(), r.YMin(), 0.0f);
    corners[1] = Vector3(r.XMin(), r.YMax(), 0.0f);
    corners[2] = Vector3(r.XMax(), r.YMax(), 0.0f);
    corners[3] = Vector3(r.XMax(), r.YMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
}

void RectTransform::CopyPoseFrom(const Transform& other) {
    Transform::CopyPoseFrom(other);
    // The plain transform's local position places the new rectangle.
    _syncedLocal = Vector2(NaN, NaN);
}

void RectTransform::OnParentChanged() {
    // A world-preserving move changed the local position: the anchored position follows it.
    // A move keeping local values left it alone: the anchored position then places the element
    // in its new parent.
    Reconcile();
    ApplyAnchoredPosition();
    // Stretched anchors can resize the element under its new parent, so its children are placed
    // again.
    ApplyToChildren();
}

void RectTransform::OnAfterDeserialize() {
    Transform::OnAfterDeserialize();
    if (_anchored.assigned) {
        // Cleared once used, so a later load that gives only the local position takes the other
        // branch.
        _anchored.assigned = false;
        ApplyAnchoredPosition();
    } else {
        _syncedLocal = Vector2(NaN, NaN);
        Reconcile();
    }
}

} // namespace engine
