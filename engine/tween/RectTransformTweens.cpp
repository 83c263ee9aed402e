/*
 * Builds tweens of a rect transform's anchored position and size. Plain moves pass a getter and a
 * setter to Tweens::ToProperty and then go through Snapped, while punches and shakes go to
 * VibrationTweens, which takes the snapping flag itself. Vibrations work on Vector3 values, so a
 * pair of adapters converts the 2D position both ways.
 */
#include "engine/tween/RectTransformTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTweens.h"

namespace engine {

namespace {

// Leaves the tween's own setting alone when snapping is false.
Tween Snapped(Tween tween, bool snapping) {
    if (snapping) tween.SetSnapping();
    return tween;
}

// Pads the position with a z of 0 for the vibration code; SetAnchoredOffset is its counterpart and
// must keep the same x and y order.
Vector3 AnchoredOffset(const RectTransform& r) {
    Vector2 p = r.AnchoredPosition();
    return {p.x, p.y, 0};
}
// Drops z, so nothing a vibration does on that axis reaches the rectangle.
void SetAnchoredOffset(RectTransform& r, const Vector3& v) {
    r.SetAnchoredPosition({v.x, v.y});
}

} // namespace

Tween DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return Snapped(Tweens::ToProperty<RectTransform, Vector2>(
                       rect, [](const RectTransform& r) { return r.AnchoredPosition(); },
                       [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }, endValue,
                       duration),
                   snapping);
}

Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
    return Snapped(Tweens::ToProperty<RectTransform, float>(
                       rect, [](const RectTransform& r) { return r.AnchoredPosition().x; },
                       [](RectTransform& r, const float& x) {
                           // y is read at the moment of writing, not when the tween starts, so a
                           // DOAnchorPosY can run on the same rectangle at the same time without
                           // either undoing the other.
                           r.SetAnchoredPosition({x, r.AnchoredPosition().y});
                       },
                       endValue, duration),
                   snapping);
}

Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
    return Snapped(Tweens::ToProperty<RectTransform, float>(
                       rect, [](const RectTransform& r) { return r.AnchoredPosition().y; },
                       [](RectTransform& r, const float& y) {
                           // The mirror of DOAnchorPosX: the current x is written back unchanged.
                           r.SetAnchoredPosition({r.AnchoredPosition().x, y});
                       },
                       endValue, duration),
                   snapping);
}

Tween DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return Snapped(Tweens::ToProperty<RectTransform, Vector2>(
                       rect, [](const RectTransform& r) { return r.SizeDelta(); },
                       [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }, endValue, duration),
                   snapping);
}

Tween DOPunchAnchorPos(RectTransform* rect, const Vector2& punch, float duration, int vibrato,
                       float elasticity, bool snapping) {
    // The punch has no z part, which keeps it in the plane the adapters can represent.
    return VibrationTweens::Punch<RectTransform>(rect, &AnchoredOffset, &SetAnchoredOffset,
                                                 {punch.x, punch.y, 0}, duration, vibrato, elasticity,
                                                 snapping);
}

Tween DOShakeAnchorPos(RectTransform* rect, float duration, const Vector2& strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // Strength is given per axis, with 0 for z; a strength of {100, 0} therefore asks for a shake
    // along x alone.
    return VibrationTweens::Shake<RectTransform>(rect, &AnchoredOffset, &SetAnchoredOffset, duration,
                                                 {strength.x, strength.y, 0}, vibrato, randomness, snapping,
                                                 fadeOut, mode);
}

Tween DOShakeAnchorPos(RectTransform* rect, float duration, float strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // The explicit Vector2 selects the overload above; passing the bare float would make this
    // function call itself without end.
    return DOShakeAnchorPos(rect, duration, Vector2(strength, strength), vibrato, randomness, snapping,
                            fadeOut, mode);
}

} // namespace engine
