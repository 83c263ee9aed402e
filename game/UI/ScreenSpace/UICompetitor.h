#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace engine

namespace game {

class Competitor;
class UIUnitCard;

// A competitor's panel: portrait, name and health. A drop in health shows at once on the main
// fill, shakes the bar and flashes the delay fill, which follows a second later.
class UICompetitor : public engine::Behaviour {
    ENGINE_OBJECT(UICompetitor, engine::Behaviour)
public:
    static constexpr float FadeDelay = 1.0f;
    static constexpr float FillDuration = 0.5f;
    static constexpr float HitDuration = 0.25f;

    UICompetitor() = default;
    static void DeclareFields(engine::FieldSet<UICompetitor>& fields);

    engine::Sprite* Portrait() const;
    void SetPortrait(engine::Sprite* sprite);
    // The name shown (Name is the object's own).
    std::string CompetitorName() const;
    void SetCompetitorName(std::string name);

    float HealthFillAmount() const;
    void SetHealthFillAmount(float fillAmount);
    // The delay fill jumps to the value and the main fill slides to it.
    void SetHealthSimpleAnimation(float fillAmount);
    // Portrait and name of the competitor; with four card widgets or more, its equipped units'
    // cards in order.
    void Set(Competitor& competitor);
    std::span<const engine::Ref<UIUnitCard>> Cards() const { return _cards; }

    // The panel's trophy and rank elements are placed in content, not filled by code.
    void SetTrophiesAndRank(int value) { (void)value; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Image> _healthFillImage;
    engine::Ref<engine::Image> _healthFillDelayImage;
    engine::Ref<engine::RectTransform> _healthRectTransform;
    engine::Ref<engine::Image> _portraitImage;
    engine::Ref<engine::Label> _nameText;
    std::vector<engine::Ref<UIUnitCard>> _cards;
    // Game time of the last drop; NaN for none.
    float _delayUpdatedTime = std::numeric_limits<float>::quiet_NaN();
    engine::Color _healthFillDelayColor = engine::Color::White();
};

} // namespace game
