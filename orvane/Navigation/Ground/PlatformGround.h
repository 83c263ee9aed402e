#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"
#include "orvane/Navigation/Ground/IGroundBehaviourHandler.h"

#include <memory>
#include <vector>

namespace orvane {

class GroundBehaviourDetector;
class Navigator;

// A moving platform: carries the navigators standing on it by its own displacement, late in the
// frame after they have moved, and switches their gravity off while they are registered. The
// component is enabled exactly while it carries someone.
class PlatformGround : public engine::Behaviour, public IGroundBehaviour {
    ENGINE_OBJECT(PlatformGround, engine::Behaviour)
public:
    // (platform, navigator, isRegistered)
    using RegisteredChangedEvent = engine::Event<PlatformGround*, Navigator*, bool>;

    // One per detector. A navigator leaving the platform stays registered for 0.1 s, so that
    // stepping straight back on changes nothing.
    class Handler final : public IGroundBehaviourHandler<PlatformGround> {
    public:
        using IGroundBehaviourHandler<PlatformGround>::OnEnter;
        using IGroundBehaviourHandler<PlatformGround>::OnExit;

        explicit Handler(engine::SceneObject* sceneObject);
        void OnEnter(PlatformGround* platform) override;
        void OnExit(PlatformGround* platform) override;

        PlatformGround* RegisteredPlatform() const { return _groundRegistered->Get(); }

    private:
        void Unregister(PlatformGround* platform);

        engine::Ref<Navigator> _navigator;
        engine::Ref<GroundBehaviourDetector> _groundBehaviourDetector;
        bool _isValid = false;
        // Shared with the wait to unregister, which may outlive the handler.
        std::shared_ptr<engine::Ref<PlatformGround>> _groundRegistered =
            std::make_shared<engine::Ref<PlatformGround>>();
        engine::RoutineHandle _waitToUnregister;
    };

    PlatformGround() = default;

    std::unique_ptr<IGroundBehaviourHandler<>> CreateHandler(engine::SceneObject* sceneObject) override;

    bool HasNavigator() const { return !_navigatorsInContact.empty(); }
    int NavigatorsCount() const { return static_cast<int>(_navigatorsInContact.size()); }

    void RegisterNavigator(Navigator* navigator);
    void UnregisterNavigator(Navigator* navigator);

    RegisteredChangedEvent NavigatorRegisteredChanged;
    // Raised by every platform, after its own event.
    static RegisteredChangedEvent& StaticNavigatorRegisteredChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<Navigator>> _navigatorsInContact;
    engine::Vector3 _lastPosition;
};

} // namespace orvane
