#include "game/UI/ScreenSpace/Menus/UIScrollingBackground.h"

#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(UIScrollingBackground)

void UIScrollingBackground::DeclareFields(engine::FieldSet<UIScrollingBackground>& fields) {
    fields.Add("_rawImage", &UIScrollingBackground::_rawImage)
        .Add("_speedDirection", &UIScrollingBackground::_speedDirection);
}

void UIScrollingBackground::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    // The texture repeats, so the offset wraps and never grows however long the hub stays open.
    _currentOffset.x = std::fmod(_currentOffset.x + _speedDirection.x * dt, 1.f);
    _currentOffset.y = std::fmod(_currentOffset.y + _speedDirection.y * dt, 1.f);
    if (engine::RawImage* image = _rawImage.Get()) {
        engine::Rect rect = image->UvRect();
        image->SetUvRect(engine::Rect(_currentOffset.x, _currentOffset.y, rect.width, rect.height));
    }
}

} // namespace game
