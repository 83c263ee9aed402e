#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/AssetReference.h"
#include "engine/routines/Routine.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class UILoadingSpinner;

// The boot scene's one component: it waits, without a time-out, until the publisher's analytics
// SDK has finished starting, loads the main scene in its place, then fades its own image in over
// the main scene and removes itself.
class BootSceneLoader : public engine::Behaviour {
    ENGINE_OBJECT(BootSceneLoader, engine::Behaviour)
public:
    static constexpr int LoadingPriority = 100;

    BootSceneLoader() = default;
    static void DeclareFields(engine::FieldSet<BootSceneLoader>& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Boot();

    engine::AssetReference _scene;
    engine::Ref<engine::Label> _loadingText;
    engine::Ref<UILoadingSpinner> _uiLoadingSpinner;
    engine::Ref<engine::Image> _fade;
    bool _started = false;
    engine::EventToken _startedToken = 0;
};

} // namespace game
