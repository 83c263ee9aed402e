#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around `center` (in the object's local space) of `size`, turned and scaled with the
// object.
class BoxCollider : public Collider {
    ENGINE_OBJECT(BoxCollider, Collider)
public:
    BoxCollider() = default;
    static void DeclareFields(FieldSet<BoxCollider>& fields);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }

    CollisionShape WorldShape() const override;

private:
    Vector3 _center = Vector3::Zero();
    Vector3 _size = Vector3::One();
};

} // namespace engine
