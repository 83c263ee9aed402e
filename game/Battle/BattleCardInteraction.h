#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "game/Utils/VelocitySampler.h"

#include <optional>

namespace game {

class BattleCard;

// The swipe input of one battle card: a drag across the HUD's drag area puts the card into the
// hand (to the right, or a flick to the right), onto the discard pile (to the left, or a flick
// to the left) or sends it back. One drag runs at a time in the whole game, owned by the finger
// that started it. The board gives it to the card template, so every copy carries it.
class BattleCardInteraction : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
    ENGINE_OBJECT(BattleCardInteraction, engine::Behaviour)
public:
    static constexpr float DeltaXThreshold = 0.5f;
    static constexpr float VelocityXThreshold = 8.f;

    BattleCardInteraction();

    // Where the dragging finger is on the screen; empty while no drag runs. Storing a value
    // while none is stored starts the drag clock.
    static const std::optional<engine::Vector2>& DragPosition() { return _dragPosition; }
    static void SetDragPosition(const std::optional<engine::Vector2>& position);
    static BattleCardInteraction* CurrentDrag() { return _currentDrag; }
    static int CurrentDragId() { return _currentDragId; }

    void BeginDrag(int pointerId, const engine::Vector2& position);
    void Drag(int pointerId, const engine::Vector2& position);
    void EndDrag(int pointerId, const engine::Vector2& position);

    enum class Release { Back, Hand, Discard };
    // Where a release sends the card: the pointer at nx half widths from the drag area's
    // centre and `pointerY` up the screen, the pointer moving at `velocityX` world units a second.
    static Release Decide(float nx, float velocityX, float pointerY, float areaHeight);
    // The push a release at velocity `v` gives the card's content: along v, twice its speed,
    // at most 20; none below 1e-5.
    static engine::Vector3 ReleaseImpulse(const engine::Vector3& v);
    // The follow's ease-in time, t seconds into the drag.
    static float SmoothTime(float t);

    BattleCard* Card() const { return _battleCard; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Owns(int pointerId) const { return _currentDrag == this && _currentDragId == pointerId; }
    // Ends the drag; `place` decides the card's way (a release), otherwise it is only let go.
    void Finish(const engine::Vector2& position, bool place);

    static std::optional<engine::Vector2> _dragPosition;
    static float _dragStartTime;
    static engine::Vector3 _smoothDragVelocity;
    static BattleCardInteraction* _currentDrag;
    static int _currentDragId;

    BattleCard* _battleCard = nullptr;
    VelocitySampler _velocitySampler{10};
};

} // namespace game
