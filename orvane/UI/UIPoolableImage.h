#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "orvane/Pooling/PoolableBehaviour.h"

namespace orvane {

// A pooled UI image (flying icons): it takes its image's colour back when the pool takes it back.
class UIPoolableImage : public PoolableBehaviour {
    ENGINE_OBJECT(UIPoolableImage, PoolableBehaviour)
public:
    UIPoolableImage() = default;

    engine::Image* Image() const { return _image.Get(); }

protected:
    void Awake() override;
    void OnUnspawn() override;

private:
    engine::Color _originalColor = engine::Color::White();
    engine::Ref<engine::Image> _image;
};

} // namespace orvane
