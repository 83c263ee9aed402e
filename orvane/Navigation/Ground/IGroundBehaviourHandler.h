#pragma once

#include "engine/core/Exceptions.h"
#include "orvane/Navigation/Ground/IGroundBehaviour.h"

namespace orvane {

// What a detector drives for one type of ground behaviour: entered when a behaviour of that type
// comes underfoot, updated every frame while it stays, exited when it leaves.
template <>
class IGroundBehaviourHandler<void> {
public:
    virtual ~IGroundBehaviourHandler() = default;
    virtual void OnEnter(IGroundBehaviour* groundBehaviour) = 0;
    virtual void OnExit(IGroundBehaviour* groundBehaviour) = 0;
    virtual void OnUpdate(IGroundBehaviour* groundBehaviour) = 0;
};

// A handler of one behaviour type: implements the typed enter and exit, and the update only when
// it needs one. A behaviour of another type is a cast error.
template <class TGround>
class IGroundBehaviourHandler : public IGroundBehaviourHandler<void> {
public:
    virtual void OnEnter(TGround* groundBehaviour) = 0;
    virtual void OnExit(TGround* groundBehaviour) = 0;
    virtual void OnUpdate(TGround* groundBehaviour) { (void)groundBehaviour; }

    void OnEnter(IGroundBehaviour* groundBehaviour) final { OnEnter(Cast(groundBehaviour)); }
    void OnExit(IGroundBehaviour* groundBehaviour) final { OnExit(Cast(groundBehaviour)); }
    void OnUpdate(IGroundBehaviour* groundBehaviour) final { OnUpdate(Cast(groundBehaviour)); }

private:
    static TGround* Cast(IGroundBehaviour* groundBehaviour) {
        auto* typed = dynamic_cast<TGround*>(groundBehaviour);
        if (!typed && groundBehaviour) throw engine::InvalidCastException("Specified cast is not valid.");
        return typed;
    }
};

} // namespace orvane
