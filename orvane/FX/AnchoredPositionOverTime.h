#pragma once

#include "orvane/FX/PositionOverTime.h"

namespace orvane {

// PositionOverTime on the anchored position of its rectangle (read with z 0, z dropped when
// written); on an object without a rectangle, its local position.
class AnchoredPositionOverTime : public PositionOverTime {
    ENGINE_OBJECT(AnchoredPositionOverTime, orvane::PositionOverTime)
public:
    AnchoredPositionOverTime() = default;

    engine::Vector3 Position() const override;
    void SetPosition(const engine::Vector3& position) override;
};

} // namespace orvane
