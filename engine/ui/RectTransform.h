#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string>

namespace engine {

// The transform of an interface element: a rectangle placed relative to its parent's rectangle.
//
// The anchors are two points in the parent's rectangle, in fractions of its size (0 the left or
// bottom edge, 1 the right or top one). Where they coincide the element keeps a fixed size
// (`SizeDelta`); where they differ it stretches with the parent, `SizeDelta` then being how much
// larger than the anchors' span it is. The pivot, in fractions of the element's own size, is the
// point the element rotates and scales about, and the point `AnchoredPosition` places: the
// offset from the anchor reference point (the anchors' span at the pivot's fractions) to it.
//
// The local position's x and y always follow: they are the anchor reference point plus the
// anchored position, in the parent's local space (whose origin is the parent's pivot). Moving the
// transform through the plain transform operations changes the anchored position accordingly.
// When the parent's rectangle changes, children keep their anchors, anchored positions and size
// deltas, and move and resize with it. Re-parenting with `worldPositionStays` false keeps the
// anchored position; with true it keeps the world position. A parent without a rectangle counts
// as a zero-sized one at its origin.
//
// In content, "anchoredPosition" places the element; when only the base "localPosition" is
// given, that places it.
class RectTransform final : public Transform {
    ENGINE_OBJECT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    static void DeclareFields(FieldSet<RectTransform>& fields);

    // A new scene object with a rectangle, under `parent` (keeping its local values) or at the
    // root of the active scene.
    static RectTransform* Create(std::string name = "New Object", Transform* parent = nullptr);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(const Vector2& value);
    // The lower-left and upper-right corners relative to the anchors; setting one moves that
    // corner only.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // Makes the size along one axis this value without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The parent's rectangle in the parent's local space; zero-sized without a rectangle.
    Rect ParentRect() const;

protected:
    void CopyPoseFrom(const Transform& other) override;
    void OnParentChanged() override;
    void OnAfterDeserialize() override;

private:
    template <class T, class Enable>
    friend struct Codec;

    // The anchored position as content reads and writes it; reading it on a transform that was
    // moved as a plain transform first brings it up to date.
    struct AnchoredField {
        RectTransform* owner = nullptr;
        Vector2 value;
        bool assigned = false; // read from content or copied on instantiate
    };

    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 Size(const Rect& parentRect) const;
    // Picks up a local position written through the plain transform operations.
    void Reconcile() const;
    // Places the local position from the anchored position.
    void ApplyAnchoredPosition();
    void ReconcileChildren() const;
    void ApplyToChildren();
    template <class F>
    void ChangeRect(F&& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable AnchoredField _anchored;
    // The local x and y when the anchored position was last in step with them.
    mutable Vector2 _syncedLocal;
};

} // namespace engine
