#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "orvane/Pooling/PoolableBehaviour.h"

namespace orvane {

// A pooled UI image (flying icons): it takes its image's colour back when the pool takes it back.
class UIPoolableImage : public PoolableBehaviour {
    ENGINE_OBJECT(UIPoolableImage, PoolableBehaviour)
public:
    UIPoolableImage() = default;

    engine::Image* Image() const { return _image.Get(); }

    // The pixel point of the screen where the camera rig's main camera shows `worldPosition`
    // (z is 0).
    static engine::Vector3 GetScreenPosition(const engine::Vector3& worldPosition);

protected:
    void Awake() override;
    void OnUnspawn() override;

private:
    engine::Color _originalColor = engine::Color::White();
    engine::Ref<engine::Image> _image;
};

} // namespace orvane
