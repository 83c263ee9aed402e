#include "orvane/UI/UIPoolableImage.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIPoolableImage)

void UIPoolableImage::Awake() {
    _image = GetComponent<engine::Image>();
    if (engine::Image* image = _image.Get()) _originalColor = image->color();
}

void UIPoolableImage::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    if (engine::Image* image = _image.Get()) image->SetColor(_originalColor);
}

} // namespace orvane
