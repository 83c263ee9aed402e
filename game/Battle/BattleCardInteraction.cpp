/*
 * Turns pointer events on a card into a swipe that ends in the hand, on the discard pile or back
 * in place. Pointer down claims a drag state shared by all cards, and moves only store the
 * finger's position. LateUpdate reads that position each frame to move, roll and tilt the card and
 * to sample its velocity. The release feeds position and velocity to Decide, asks the board to
 * carry out the result, then clears the shared state so that another card can be dragged.
 */
#include "game/Battle/BattleCardInteraction.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UIBattleCardInfo.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/ScreenSpace/UISwipeCards.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

ENGINE_REGISTER_TYPE(BattleCardInteraction)

std::optional<engine::Vector2> BattleCardInteraction::_dragPosition;
float BattleCardInteraction::_dragStartTime = 0.f;
// SmoothDamp's running speed, kept from frame to frame; it is zeroed when a drag starts, so that
// one card does not inherit the motion of the last.
engine::Vector3 BattleCardInteraction::_smoothDragVelocity;
// Acts as the lock on dragging: BeginDrag refuses while it is set, and Finish clears it.
BattleCardInteraction* BattleCardInteraction::_currentDrag = nullptr;
int BattleCardInteraction::_currentDragId = 0;

namespace {

// How far along the camera ray the dragged card is held.
constexpr float TargetDistance = 6.f;
constexpr float MaxImpulse = 20.f;

// Null when there is no UI; the helpers below pass such a null on, so their callers skip the step
// instead of failing.
UIHUD* HUD() {
    return GameUI::HasInstance() ? GameUI::Instance()->HUD() : nullptr;
}

PlayerBoard* Board() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    return level ? level->GetPlayerBoard() : nullptr;
}

UISwipeCards* SwipePanel() {
    UIHUD* hud = HUD();
    return hud ? hud->SwipeCards() : nullptr;
}

void Flash(UISwipeCards::FlashColorType type) {
    if (UISwipeCards* panel = SwipePanel()) panel->SetFlashColor(type);
}

// How every enemy fares against the dragged card; no card clears it.
void ShowDamageModifiers(BattleCard* card) {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    if (EnemyBoard* enemies = level ? level->GetEnemyBoard() : nullptr) enemies->ShowDamageModifiers(card);
}

UIBattleCardInfo* CardInfo() {
    UIHUD* hud = HUD();
    return hud ? hud->BattleCardInfo() : nullptr;
}

// The drag area's rectangle width and height and its world x, as they are (the pointer's
// screen position is compared with them unconverted); none without a HUD.
struct Area {
    float x = 0, width = 0, height = 0;
};

std::optional<Area> DragArea() {
    UISwipeCards* panel = SwipePanel();
    engine::RectTransform* area = panel ? panel->DragAreaRectTransform() : nullptr;
    if (!area) return std::nullopt;
    const engine::Rect rect = area->rect();
    return Area{area->Position().x, rect.width, rect.height};
}

// -1 is the left edge, 0 the centre and 1 the right edge, unclamped: with x 500 and width 800, a
// pointer at 700 gives 200 / 400 = 0.5. An area without width counts as its centre.
float NormalizedX(const Area& area, const engine::Vector2& p) {
    return area.width > 0 ? (p.x - area.x) / (area.width * 0.5f) : 0.f;
}

} // namespace

BattleCardInteraction::BattleCardInteraction() = default;

void BattleCardInteraction::SetDragPosition(const std::optional<engine::Vector2>& position) {
    // Only the step from empty to a value resets the clock and the speed; later moves of the same
    // drag must leave both running.
    if (position && !_dragPosition) {
        _dragStartTime = engine::Time::GameTime();
        _smoothDragVelocity = engine::Vector3::Zero();
    }
    _dragPosition = position;
}

BattleCardInteraction::Release BattleCardInteraction::Decide(float nx, float velocityX, float pointerY,
                                                             float areaHeight) {
    // The order of the tests sets the priority. A pointer above the area cancels even a flick, and
    // a flick beats the position: nx -0.8 at velocity 9 still goes to the hand. Values exactly at
    // a threshold do not count.
    if (pointerY >= areaHeight) return Release::Back;
    if (velocityX > VelocityXThreshold) return Release::Hand;
    if (nx < -DeltaXThreshold || velocityX < -VelocityXThreshold) return Release::Discard;
    if (nx > DeltaXThreshold) return Release::Hand;
    return Release::Back;
}

engine::Vector3 BattleCardInteraction::ReleaseImpulse(const engine::Vector3& v) {
    const float s = v.Magnitude();
    // Guards the division by the length below. A speed of 5 gives a push of 10, and from a speed
    // of 10 upward the cap holds it at 20.
    if (s <= 0.00001f) return engine::Vector3::Zero();
    return v / s * std::min(2.f * s, MaxImpulse);
}

float BattleCardInteraction::SmoothTime(float t) {
    if (t < 0) return 0.1f;
    // Falls from 0.1 at the start to 0.05 after 0.05 s and to 0 from 0.1 s on, so the card glides
    // to the finger first and then follows it tightly.
    return 0.1f * (1.f - std::min(1.f, 10.f * t));
}

void BattleCardInteraction::Awake() {
    _battleCard = GetComponent<BattleCard>();
    // LateUpdate places the card by world position and rotation, which needs a world space canvas.
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetRenderMode(engine::RenderMode::WorldSpace);
}

void BattleCardInteraction::BeginDrag(int pointerId, const engine::Vector2& position) {
    if (_currentDrag || !_battleCard || !_battleCard->Interactable()) return;
    // A tween still running on this transform would compete with LateUpdate for its position.
    engine::Tweens::Kill(transform());
    _currentDrag = this;
    _currentDragId = pointerId;
    SetDragPosition(position);
    transform()->SetAsLastSibling();
    sceneObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    _battleCard->SetGlow(BattleCard::GlowType::None);
    ShowDamageModifiers(_battleCard);
    if (UIBattleCardInfo* info = CardInfo()) info->Show(*_battleCard);
    Drag(pointerId, position);
}

void BattleCardInteraction::Drag(int pointerId, const engine::Vector2& position) {
    if (Owns(pointerId)) SetDragPosition(position);
}

// Pointer up and end drag both arrive here; whichever comes first clears the current drag, so the
// other fails the ownership test and does nothing.
void BattleCardInteraction::EndDrag(int pointerId, const engine::Vector2& position) {
    if (Owns(pointerId)) Finish(position, true);
}

void BattleCardInteraction::Finish(const engine::Vector2& position, bool place) {
    // Read before the sampler is cleared below; it serves both the decision and the push. It is
    // the speed of the follow target in world units, not of the finger in pixels.
    const engine::Vector3 v = _velocitySampler.GetVelocity();
    if (place) {
        PlayerBoard* board = Board();
        const std::optional<Area> area = DragArea();
        const Release release =
            area ? Decide(NormalizedX(*area, position), v.x, position.y, area->height) : Release::Back;
        if (board && _battleCard) {
            // A move the board refuses ends like a release to Back, so the card does not stay
            // where the finger left it.
            if (release == Release::Back || !board->MoveCard(_battleCard, release == Release::Discard))
                board->ResetCardPosition(_battleCard);
        }
    }
    // The board calls above still see this drag as the current one; from here on a new drag can
    // begin.
    _currentDrag = nullptr;
    SetDragPosition(std::nullopt);
    // A card that is merely let go gets neither a levelled tilt nor a push.
    if (place && _battleCard) {
        _battleCard->SetTilt(engine::Vector2::Zero());
        _battleCard->AddImpulse(ReleaseImpulse(v));
    }
    _velocitySampler.Clear();
    Flash(UISwipeCards::FlashColorType::None);
    ShowDamageModifiers(nullptr);
    if (UIBattleCardInfo* info = CardInfo()) info->Hide();
    sceneObject()->SetLayer(engine::LayerMask::NameToLayer("Default"));
}

void BattleCardInteraction::LateUpdate() {
    if (_currentDrag != this || !_dragPosition) return;
    const std::optional<Area> area = DragArea();
    engine::Camera* camera = engine::Camera::Main();
    if (!area || !camera) return;
    const engine::Vector2 p = *_dragPosition;
    // Clamped so that the roll stays within 25 degrees either way; at c = 0.5 it is -12.5, which
    // leans the top of the card to the right.
    const float c = engine::Mathf::Clamp(NormalizedX(*area, p), -1.f, 1.f);
    const engine::Quaternion roll = engine::Quaternion::Euler(0, 0, -25.f * c);

    const engine::Vector3 up = roll * engine::Vector3(0, 1, 0);
    const auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    const float height = rect ? rect->SizeDelta().y : 0.f;
    // Aims the card's centre 0.4 of its height above the finger, along the rolled up axis: an
    // upright card 300 high is lifted by 120. Without a RectTransform the height is 0 and the
    // centre follows the finger itself.
    engine::Vector2 follow = p + engine::Vector2(up.x, up.y) * (0.4f * height);
    follow.x = engine::Mathf::Clamp(follow.x, area->x - area->width * 0.5f, area->x + area->width * 0.5f);
    const engine::Vector3 target =
        camera->ScreenPointToRay(engine::Vector3(follow.x, follow.y, 0)).GetPoint(TargetDistance);

    const float t = engine::Time::GameTime() - _dragStartTime;
    // Samples the target rather than the card, whose smoothed position lags behind the finger.
    _velocitySampler.Sample(target, t);
    // Camera space makes the tilt follow motion as seen on screen, whichever way the camera faces.
    const engine::Vector3 local =
        camera->transform()->InverseTransformDirection(_velocitySampler.GetVelocity());
    if (_battleCard)
        _battleCard->SetTilt(engine::Vector2(engine::Mathf::Clamp(10.f * local.x, -15.f, 15.f),
                                             engine::Mathf::Clamp(-10.f * local.y, -15.f, 15.f)));

    const float dt = engine::Time::DeltaTime();
    engine::Transform* own = transform();
    own->SetPosition(engine::Vector3::SmoothDamp(own->Position(), target, _smoothDragVelocity, SmoothTime(t),
                                                 std::numeric_limits<float>::infinity(), dt));
    // The exponential makes the turn independent of the frame rate: one step of 0.05 s covers
    // about 63% of the remaining angle, as do two steps of 0.025 s together.
    own->SetRotation(engine::Quaternion::Slerp(own->Rotation(), camera->transform()->Rotation() * roll,
                                               1.f - std::exp(-20.f * dt)));

    // Previews the release by position alone, with the same limit of 0.5 as DeltaXThreshold; keep
    // the two equal. A flick from the middle shows no colour although Decide would move the card.
    UISwipeCards::FlashColorType flash = UISwipeCards::FlashColorType::None;
    if (p.y < area->height) {
        if (c < -0.5f)
            flash = UISwipeCards::FlashColorType::Discarded;
        else if (c > 0.5f)
            flash = UISwipeCards::FlashColorType::Selected;
    }
    Flash(flash);
}

// A card disabled or destroyed mid-drag (its level left) lets the drag go without a move, so
// that the next card can be dragged.
void BattleCardInteraction::OnDisable() {
    // The position passed is unused when nothing is placed, so zero will do as a fallback.
    if (_currentDrag == this) Finish(_dragPosition.value_or(engine::Vector2::Zero()), false);
}

// Does nothing if OnDisable has already let the drag go.
void BattleCardInteraction::OnDestroy() {
    if (_currentDrag == this) Finish(_dragPosition.value_or(engine::Vector2::Zero()), false);
}

void BattleCardInteraction::OnPointerDown(engine::PointerEventData& eventData) {
    BeginDrag(eventData.pointerId, eventData.position);
}

void BattleCardInteraction::OnPointerUp(engine::PointerEventData& eventData) {
    EndDrag(eventData.pointerId, eventData.position);
}

// Empty because the drag already began on pointer down.
void BattleCardInteraction::OnBeginDrag(engine::PointerEventData&) {}

void BattleCardInteraction::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.pointerId, eventData.position);
}

void BattleCardInteraction::OnEndDrag(engine::PointerEventData& eventData) {
    EndDrag(eventData.pointerId, eventData.position);
}

} // namespace game
