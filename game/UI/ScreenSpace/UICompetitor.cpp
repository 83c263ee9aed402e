/*
 * Shows a competitor's portrait, name, health and unit cards, with each widget optional. Health
 * uses two stacked fills: SetHealthFillAmount moves the main one at once and, on a drop, records
 * the time in _delayUpdatedTime. Update watches that time and later slides the delay fill down to
 * the main one. NaN in that field means that no catch-up is pending.
 */
#include "game/UI/ScreenSpace/UICompetitor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLevel/Competitor.h"
#include "game/UI/UIUnitCard.h"

#include <cmath>
#include <limits>

namespace game {

ENGINE_REGISTER_TYPE(UICompetitor)

namespace {

// NaN never compares equal, even to itself, so Update tests for it with std::isnan.
constexpr float NoDelay = std::numeric_limits<float>::quiet_NaN();
constexpr float HitShakeStrength = 4.f;
constexpr int HitShakeVibrato = 20;
constexpr float HitShakeRandomness = 90.f;

} // namespace

void UICompetitor::DeclareFields(engine::FieldSet<UICompetitor>& fields) {
    fields.Add("_healthFillImage", &UICompetitor::_healthFillImage)
        .Add("_healthFillDelayImage", &UICompetitor::_healthFillDelayImage)
        .Add("_healthRectTransform", &UICompetitor::_healthRectTransform)
        .Add("_portraitImage", &UICompetitor::_portraitImage)
        .Add("_nameText", &UICompetitor::_nameText)
        .Add("_cards", &UICompetitor::_cards);
}

void UICompetitor::Awake() {
    if (_healthFillImage) _healthFillImage->SetFillAmount(1.f);
    if (_healthFillDelayImage) {
        _healthFillDelayImage->SetFillAmount(1.f);
        // Remembers the colour placed in content, because each hit turns the fill white and has to
        // fade back to it.
        _healthFillDelayColor = _healthFillDelayImage->color();
    }
}

engine::Sprite* UICompetitor::Portrait() const {
    return _portraitImage ? _portraitImage->sprite() : nullptr;
}

void UICompetitor::SetPortrait(engine::Sprite* sprite) {
    if (_portraitImage) _portraitImage->SetSprite(sprite);
}

std::string UICompetitor::CompetitorName() const {
    return _nameText ? _nameText->Text() : std::string();
}

void UICompetitor::SetCompetitorName(std::string name) {
    if (_nameText) _nameText->SetText(std::move(name));
}

float UICompetitor::HealthFillAmount() const {
    return _healthFillImage ? _healthFillImage->FillAmount() : 0.f;
}

// An amount equal to the current one does nothing, so repeating a value neither shakes the bar nor
// restarts the wait. Going from 0.8 to 0.5 puts the main fill at 0.5 and leaves the delay fill at
// 0.8, the gap showing the health just lost.
void UICompetitor::SetHealthFillAmount(float fillAmount) {
    if (!_healthFillImage) return;
    const float current = _healthFillImage->FillAmount();
    if (fillAmount > current) {
        _healthFillImage->SetFillAmount(fillAmount);
        if (_healthFillDelayImage) _healthFillDelayImage->SetFillAmount(fillAmount);
        // A rise sets both fills level, so a catch-up still waiting from an earlier drop is
        // dropped.
        _delayUpdatedTime = NoDelay;
    } else if (fillAmount < current) {
        _healthFillImage->SetFillAmount(fillAmount);
        // Each further drop restarts the wait, so a quick run of hits is caught up in one slide
        // after the last of them.
        _delayUpdatedTime = engine::Time::GameTime();
        if (engine::RectTransform* bar = _healthRectTransform.Get()) {
            // Finishes a shake still running, so that the new one starts from the bar's resting
            // position and not from an offset that would then become its base.
            engine::Tweens::Complete(static_cast<const engine::RectTransform*>(bar));
            engine::DOShakeAnchorPos(bar, HitDuration, engine::Vector2(0.f, HitShakeStrength),
                                     HitShakeVibrato, HitShakeRandomness, false, true);
        }
        if (engine::Image* delay = _healthFillDelayImage.Get()) {
            delay->SetColor(engine::Color::White());
            engine::DOColor(delay, _healthFillDelayColor, HitDuration);
        }
    }
}

void UICompetitor::SetHealthSimpleAnimation(float fillAmount) {
    if (_healthFillDelayImage) _healthFillDelayImage->SetFillAmount(fillAmount);
    if (_healthFillImage) engine::DOFillAmount(_healthFillImage.Get(), fillAmount, FillDuration);
}

void UICompetitor::Update() {
    if (std::isnan(_delayUpdatedTime) || engine::Time::GameTime() - _delayUpdatedTime <= FadeDelay) return;
    // Cleared before the slide starts, so that one drop starts one slide and not a new one every
    // frame. The target is read now, which takes in every drop made during the wait.
    _delayUpdatedTime = NoDelay;
    if (_healthFillDelayImage && _healthFillImage)
        engine::DOFillAmount(_healthFillDelayImage.Get(), _healthFillImage->FillAmount(), FillDuration);
}

void UICompetitor::Set(Competitor& competitor) {
    SetPortrait(competitor.Portrait.Get());
    SetCompetitorName(competitor.Name);
    // With fewer widgets than a full set of equipped units, the cards are left untouched; portrait
    // and name are already set.
    if (_cards.size() < std::size_t(UnitDeck::EquippedUnitsCapacity)) return;
    auto& equipped = competitor.UnitDeck.EquippedUnits();
    std::size_t next = 0;
    // Widget and unit advance together: an empty widget reference uses up its unit, and the later
    // cards keep their places.
    for (int i = 0; i < equipped.Count() && next < _cards.size(); ++i)
        if (UIUnitCard* card = _cards[next++].Get())
            card->SetMetaCard(competitor.UnitDeck.GetMetaCard(equipped.At(i)));
}

} // namespace game
