#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <vector>

namespace game {

// Swaps materials across a whole level when it is created: every renderer below the topmost
// object above this one, inactive ones included, has each listed material replaced by its new
// one. It must sit below that topmost object: on a root object it only warns and removes itself.
// Each material may be listed once; a second entry for it fails the creation and nothing is swapped.
class EnvironmentOverrides : public engine::Behaviour {
    ENGINE_OBJECT(EnvironmentOverrides, engine::Behaviour)
public:
    struct MaterialOverride {
        engine::Ref<engine::Material> Original;
        engine::Ref<engine::Material> New;

        static void DeclareFields(engine::FieldSet<MaterialOverride>& fields);
    };

    EnvironmentOverrides() = default;
    static void DeclareFields(engine::FieldSet<EnvironmentOverrides>& fields);

    const std::vector<MaterialOverride>& Overrides() const { return _overrides; }

protected:
    void Awake() override;

private:
    std::vector<MaterialOverride> _overrides;
};

} // namespace game
