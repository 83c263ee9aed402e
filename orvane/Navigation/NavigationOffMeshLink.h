#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace orvane {

class Navigator;

// Base of a component that lets navigators cross between two points of the navigation mesh that
// the mesh itself does not connect. A navigator crossing it names it as its current off-mesh link
// (Navigator::CurrentOffMeshLink). Subclasses decide who may enter, run the crossing and handle
// its end; the taking over of navigators at the link's ends belongs here.
class NavigationOffMeshLink : public engine::Behaviour {
    ENGINE_OBJECT(NavigationOffMeshLink, engine::Behaviour)
public:
    // Whether the navigator may cross now; true unless a subclass says otherwise.
    virtual bool CanEnter(Navigator* navigator) {
        (void)navigator;
        return true;
    }
    // The crossing routine, from the entry object to the exit object.
    virtual engine::Routine OnLinkEnteredCoroutine(Navigator* navigator, engine::Transform* entryTransform,
                                                   engine::Transform* exitTransform) = 0;
    // Called once when a crossing ends, normally or not.
    virtual void OnLinkExited(Navigator* navigator, engine::Transform* entryTransform,
                              engine::Transform* exitTransform) = 0;

protected:
    NavigationOffMeshLink() = default;
};

} // namespace orvane
