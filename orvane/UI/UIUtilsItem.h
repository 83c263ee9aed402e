#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

// The marker every copy made by UIUtils::RefreshList carries: the copy's own counterparts of the
// template objects the caller fills (copying the tree re-points them into the copy).
class UIUtilsItem : public engine::Behaviour {
    ENGINE_OBJECT(UIUtilsItem, engine::Behaviour)
public:
    UIUtilsItem() = default;
    static void DeclareFields(engine::FieldSet<UIUtilsItem>& fields);

    std::vector<engine::Ref<engine::Object>> Objects;
};

} // namespace orvane
