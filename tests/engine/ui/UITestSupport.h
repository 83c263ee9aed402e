#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <string>

namespace ui_test {

// A screen of 1080 × 1920 pixels and helpers that build interface pieces on it. On an overlay
// canvas without a scaler, world units are screen pixels with the origin at the bottom-left.
class UITest : public testing_support::EngineTest {
protected:
    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                               engine::Transform* parent = nullptr) {
        auto* rect = engine::RectTransform::Create(name, parent);
        auto* canvas = rect->sceneObject()->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        rect->sceneObject()->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    // A rectangle of `size` whose centre sits `position` away from its parent's centre.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        auto* rect = engine::RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                             engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    }

    // A button with an image; `clicks` counts its clicks.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, int& clicks,
                               engine::Vector2 position = {}, engine::Vector2 size = {200, 100}) {
        auto* image = MakeImage(name, parent, position, size);
        auto* button = image->sceneObject()->AddComponent<engine::Button>();
        button->OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    // The screen's centre, where the canvas's centre is.
    static engine::Vector2 Centre() { return {540, 960}; }
};

} // namespace ui_test
