#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RawImage;
}

namespace game {

// Scrolls a tiled image's texture behind the hub, on real time, while enabled.
class UIScrollingBackground : public engine::Behaviour {
    ENGINE_OBJECT(UIScrollingBackground, engine::Behaviour)
public:
    UIScrollingBackground() = default;
    static void DeclareFields(engine::FieldSet<UIScrollingBackground>& fields);

    engine::Vector2 CurrentOffset() const { return _currentOffset; }

protected:
    void Update() override;

private:
    engine::Ref<engine::RawImage> _rawImage;
    engine::Vector2 _speedDirection;
    engine::Vector2 _currentOffset;
};

} // namespace game
