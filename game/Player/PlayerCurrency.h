#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace game {

class UIResourcePoints;

// A gem counter: shows the player's gems at once on its first frame, then counts to every
// change.
class PlayerCurrency : public engine::Behaviour {
    ENGINE_OBJECT(PlayerCurrency, engine::Behaviour)
public:
    PlayerCurrency() = default;

    // Draws the counter above the other canvases.
    bool AlwaysOnForeground() const;
    void SetAlwaysOnForeground(bool value);
    game::UIResourcePoints* UIResourcePoints() const { return _uiResourcePoints.Get(); }
    void SetUIResourcePoints(game::UIResourcePoints* points) { _uiResourcePoints = points; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<game::UIResourcePoints> _uiResourcePoints;
    bool _subscribed = false;
};

} // namespace game
