/*
 * Resolves the enum value to a live transform of the camera rig and compares it with a collider's
 * by identity, so a collider on a child of the target does not match.
 */
#include "game/Camera/CameraTargetTransformExtender.h"

#include "engine/core/Exceptions.h"
#include "orvane/Camera/TargetCamera.h"

namespace game {

engine::Transform* CameraTargetTransformExtender::Value(CameraTargetTransform value) {
    switch (value) {
    case CameraTargetTransform::CameraTarget:
        return orvane::TargetCamera::Instance()->TargetTransform();
    }
    throw engine::ArgumentOutOfRangeException("value");
}

bool CameraTargetTransformExtender::Match(CameraTargetTransform value, const engine::Collider* collider) {
    engine::Transform* target = Value(value);
    return target && collider && target == collider->transform();
}

} // namespace game
