#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <map>
#include <string>
#include <vector>

namespace orvane {

// A still pose of a transform hierarchy (a character's skeleton): the local position, rotation and
// scale of the root and of every active transform below it, keyed by name. Captured once from a
// posed model, it poses any hierarchy whose transforms bear the same names; transforms without a
// record, and records without a transform, are left alone.
class RigPose : public engine::Asset {
    ENGINE_OBJECT(RigPose, engine::Asset)
public:
    // One transform's pose and the records of its active direct children.
    class TransformData {
    public:
        TransformData() = default;
        // The name tables are built from Children at run time, never copied.
        TransformData(const TransformData& other);
        TransformData& operator=(const TransformData& other);
        // A move keeps the children's storage, so the tables stay valid.
        TransformData(TransformData&&) noexcept = default;
        TransformData& operator=(TransformData&&) noexcept = default;
        static void DeclareFields(engine::FieldSet<TransformData>& fields);

        // Records the transform and its active subtree; every new record, in depth-first
        // pre-order, is appended to `allTransformDatas`.
        static TransformData Fetch(engine::Transform* transform,
                                   std::vector<TransformData>& allTransformDatas);
        // Poses the transform, then each child that has a record of its name, the same way.
        void Apply(engine::Transform* transform) const;
        // Builds the name tables of this record and its descendants; two children of one record
        // with the same name raise ArgumentException.
        void RefreshTables();

        std::string Name;
        engine::Vector3 Position;
        engine::Quaternion Rotation = engine::Quaternion::Identity();
        engine::Vector3 Scale = engine::Vector3::One();
        std::vector<TransformData> Children;

    private:
        std::map<std::string, const TransformData*, std::less<>> _childrenTable;
    };

    RigPose() = default;
    static void DeclareFields(engine::FieldSet<RigPose>& fields);

    // Captures the pose under the root, replacing the earlier capture.
    void Fetch(engine::Transform* rootTransform);
    void Apply(engine::Transform* rootTransform);

    const std::vector<TransformData>& Transforms() const { return _transforms; }

    // Loading (or copying) the asset is its enabling: the tables are built again on first use.
    void OnAfterDeserialize() override { _isInitialized = false; }

private:
    std::vector<TransformData> _transforms;
    bool _isInitialized = false;
};

} // namespace orvane
