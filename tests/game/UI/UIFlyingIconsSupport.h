/*
 * Builds the smallest scene in which flying icons can spawn: an inactive image template, a
 * GameResources object that refers to it, and a GameUI object with the canvas that holds the
 * copies. Constructing the struct is enough to set this up, and tests then read the container
 * through Flying.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameResources.h"
#include "game/UI/GameUI.h"
#include "orvane/UI/UIPoolableImage.h"
#include "support/ContentFields.h"

#include <vector>

namespace game_testing {

// The registry's pooled-image template and the UI root's container for flying icons.
struct FlyingIconsWorld {
    FlyingIconsWorld() {
        auto* rect = engine::RectTransform::Create("PoolableImage");
        rect->sceneObject()->SetActive(false);
        rect->sceneObject()->AddComponent<engine::Image>();
        original = rect->sceneObject()->AddComponent<orvane::UIPoolableImage>();

        auto* resourcesObject = engine::SceneObject::Create("GameResources");
        // Inactive while its field is filled in, so that the component first becomes active with
        // the template already in place. The UI object below follows the same order.
        resourcesObject->SetActive(false);
        auto* resources = resourcesObject->AddComponent<game::GameResources>();
        testing_support::SetField(resources, "_poolableImage", "#image", {{"image", original}});
        resourcesObject->SetActive(true);

        auto* uiObject = engine::SceneObject::Create("GameUI");
        uiObject->SetActive(false);
        auto* ui = uiObject->AddComponent<game::GameUI>();
        auto* canvasObject = engine::RectTransform::Create("PoolableImages", uiObject->transform());
        auto* canvas = canvasObject->sceneObject()->AddComponent<engine::Canvas>();
        testing_support::SetField(ui, "_poolableImageCanvas", "#canvas", {{"canvas", canvas}});
        uiObject->SetActive(true);
        container = canvasObject;
    }

    // The images flying now.
    std::vector<engine::Transform*> Flying() const {
        // Inactive children are left out, so an image that is back in the pool does not count even
        // if it remains under the container.
        std::vector<engine::Transform*> images;
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            if (container->GetChild(i)->sceneObject()->ActiveSelf()) images.push_back(container->GetChild(i));
        return images;
    }

    // Both pointers refer to objects in the scene, and the struct does not delete them.
    orvane::UIPoolableImage* original = nullptr;
    engine::Transform* container = nullptr;
};

} // namespace game_testing
