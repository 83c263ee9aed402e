/*
 * Redirects the position that PositionOverTime reads and writes to a rectangle's anchored
 * position. The getter and setter make the same cast and fall back to the base in the same case,
 * so both use one coordinate space.
 */
#include "orvane/FX/AnchoredPositionOverTime.h"

#include "engine/ui/RectTransform.h"

namespace orvane {

ENGINE_REGISTER_TYPE(AnchoredPositionOverTime)

engine::Vector3 AnchoredPositionOverTime::Position() const {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return PositionOverTime::Position();
    const engine::Vector2 anchored = rect->AnchoredPosition();
    return engine::Vector3(anchored.x, anchored.y, 0.f);
}

void AnchoredPositionOverTime::SetPosition(const engine::Vector3& position) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) {
        PositionOverTime::SetPosition(position);
        return;
    }
    rect->SetAnchoredPosition(engine::Vector2(position.x, position.y));
}

} // namespace orvane
