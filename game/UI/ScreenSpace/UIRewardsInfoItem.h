#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

// A reward count: "x3", or a range "x2-x3" for a count between two whole numbers; hidden at 0.
class UIRewardsInfoItem : public engine::Behaviour {
    ENGINE_OBJECT(UIRewardsInfoItem, engine::Behaviour)
public:
    UIRewardsInfoItem() = default;
    static void DeclareFields(engine::FieldSet<UIRewardsInfoItem>& fields);

    void Set(double value);
    // The text shown for a count other than 0.
    static std::string CountText(double value);

private:
    engine::Ref<engine::Label> _countText;
};

} // namespace game
