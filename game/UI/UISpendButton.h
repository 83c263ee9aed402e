#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PersistentEvent.h"
#include "orvane/UI/UICanvasElement.h"
#include "services/Analytics/ResourceContextType.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Label;
}

namespace game {

class ButtonPlus;

// A button that spends its price in gems, enabled while its screen is shown; it accepts taps
// only while the player has enough, and checks again at the tap.
class UISpendButton : public orvane::UICanvasElement {
    ENGINE_OBJECT(UISpendButton, orvane::UICanvasElement)
public:
    enum class CurrencyType { Gem = 0 };
    static constexpr engine::Color NotEnoughResourceColor{1.f, 0.75f, 0.75f, 1.f};

    UISpendButton() = default;
    static void DeclareFields(engine::FieldSet<UISpendButton>& fields);

    // Bound to its button.
    void OnSpendClicked();
    void Refresh();
    void SetValue(int value);
    int Value() const { return _value; }
    // ArgumentOutOfRangeException for a currency this game does not have.
    int CurrencyCount() const;
    bool HasEnough() const { return CurrencyCount() >= _value; }
    bool IsInstant() const { return _isInstant; }
    engine::PersistentEvent<>& OnSpendSucceeded() { return _onSpendSucceeded; }

protected:
    void OnEnable() override;

private:
    CurrencyType _currency = CurrencyType::Gem;
    engine::Ref<engine::Label> _valueText;
    engine::Ref<ButtonPlus> _button;
    bool _isInstant = false;
    bool _showPlayerCurrencyCount = false;
    engine::PersistentEvent<> _onSpendSucceeded;
    std::string _resourceContextId;
    services::ResourceContextType _resourceContextType = services::ResourceContextType::Unknown;
    bool _resourceContextLevelInfo = false;
    int _value = 0;
};

} // namespace game

// The analytics layer names its context kinds only in reports; content names them here.
template <>
struct engine::EnumNames<services::ResourceContextType> {
    static constexpr std::array<std::pair<services::ResourceContextType, std::string_view>, 3> values{{
        {services::ResourceContextType::Unknown, "Unknown"},
        {services::ResourceContextType::LevelEnd, "LevelEnd"},
        {services::ResourceContextType::RV, "RV"},
    }};
};

template <>
struct engine::EnumNames<game::UISpendButton::CurrencyType> {
    static constexpr std::array<std::pair<game::UISpendButton::CurrencyType, std::string_view>, 1> values{{
        {game::UISpendButton::CurrencyType::Gem, "Gem"},
    }};
};
