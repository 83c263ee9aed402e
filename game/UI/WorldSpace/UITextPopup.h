#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/StringHash.h"
#include "engine/math/Color.h"
#include "orvane/Pooling/PoolableBehaviour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Label;
} // namespace engine

namespace orvane {
class Billboard;
}

namespace game {

// A pooled text played through one of three animator states. A world-space popup (one with a
// billboard) draws over the popups displayed before it; a screen-space one keeps its canvas's
// order. The pool neither moves nor switches a popup: it stays where it is placed, hidden
// until displayed.
class UITextPopup : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(UITextPopup, orvane::PoolableBehaviour)
public:
    enum class AnimationType : int { Damage = 0, Soft = 1, Block = 2 };

    static constexpr int SortingOrderBase = 12;
    static constexpr std::int32_t IDDamage = engine::StringHash("Damage");
    static constexpr std::int32_t IDSoft = engine::StringHash("Soft");
    static constexpr std::int32_t IDBlock = engine::StringHash("Block");

    UITextPopup() = default;
    static void DeclareFields(engine::FieldSet<UITextPopup>& fields);

    AnimationType Animation() const { return _animation; }
    void SetAnimation(AnimationType value) { _animation = value; }
    std::string Text() const;
    void SetText(std::string value);
    float FontSize() const;
    void SetFontSize(float value);
    engine::Color TextColor() const;
    void SetTextColor(const engine::Color& value);
    // The animator's playback speed.
    float Size() const;
    void SetSize(float value);

    // ArgumentOutOfRangeException for an animation outside the list.
    void Display(float speed);
    // Off: the billboard and the animator stop and the popup turns transparent. The component's
    // own switch stays Behaviour::SetEnabled.
    void SetEnabled(bool value);

    // The order the next world-space popup takes; it only grows during a run.
    static int NextSortingOrder() { return _sortingOrder; }

protected:
    void Awake() override;
    void OnSpawn() override;
    void OnUnspawn() override;

private:
    static inline int _sortingOrder = SortingOrderBase;

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Animator> _animator;
    AnimationType _animation = AnimationType::Damage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<orvane::Billboard> _billboard;
    bool _isScreenspace = true;
};

} // namespace game

template <>
struct engine::EnumNames<game::UITextPopup::AnimationType> {
    using A = game::UITextPopup::AnimationType;
    static constexpr std::array<std::pair<A, std::string_view>, 3> values{{
        {A::Damage, "Damage"},
        {A::Soft, "Soft"},
        {A::Block, "Block"},
    }};
};
