#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/RendererVisibilityHandler.h"

namespace orvane {

// Enables a component while the renderer on its object is visible to a camera.
class EnableWhenVisible : public engine::Behaviour, public engine::IRendererVisibilityHandler {
    ENGINE_OBJECT(EnableWhenVisible, engine::Behaviour)
public:
    EnableWhenVisible() = default;
    static void DeclareFields(engine::FieldSet<EnableWhenVisible>& fields);

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    engine::Ref<engine::Behaviour> _targetScript;
};

} // namespace orvane
