#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

#include <limits>
#include <vector>

namespace engine {

class Camera;
class PointerEventData;

// Something the event system asks what lies under a pointer. Enabled raycasters take part.
class BaseRaycaster : public Behaviour {
    ENGINE_OBJECT(BaseRaycaster, Behaviour)
public:
    // Appends the hits under the pointer's position, topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera hits are seen through; none for overlay canvases.
    virtual const Camera* EventCamera() const = 0;
    // Raycasters of screen overlays come before every other; among them the larger priority
    // wins. The lowest value means no priority.
    virtual int SortOrderPriority() const { return std::numeric_limits<int>::min(); }

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
