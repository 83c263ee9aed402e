#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace orvane {

// Turns its object towards the main camera after each frame's updates. It takes the first main
// camera it finds and keeps it; an object marked static is oriented once and the component then
// removes itself.
class Billboard : public engine::Behaviour {
    ENGINE_OBJECT(Billboard, engine::Behaviour)
public:
    // Default: face along the camera; Vertical: the same, kept upright; Static: keep the first
    // world direction; ParentForward: face the camera, rolled so that up follows the parent.
    enum class Mode { Default = 0, Vertical = 1, Static = 2, ParentForward = 3 };

    Billboard() = default;
    static void DeclareFields(engine::FieldSet<Billboard>& fields);

protected:
    void LateUpdate() override;

private:
    void Apply(engine::Camera* camera, const engine::Vector3& initialForward);
    engine::Vector3 CameraDirection(engine::Camera* camera) const;

    Mode _mode = Mode::Default;
    bool _perspective = false;
    bool _cameraTransformIsSet = false;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _initialForward;
};

} // namespace orvane

template <>
struct engine::EnumNames<orvane::Billboard::Mode> {
    static constexpr std::array<std::pair<orvane::Billboard::Mode, std::string_view>, 4> values{{
        {orvane::Billboard::Mode::Default, "Default"},
        {orvane::Billboard::Mode::Vertical, "Vertical"},
        {orvane::Billboard::Mode::Static, "Static"},
        {orvane::Billboard::Mode::ParentForward, "ParentForward"},
    }};
};
