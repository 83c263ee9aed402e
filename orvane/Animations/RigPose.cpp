/*
 * Copies a live transform hierarchy into nested records and writes them back onto a hierarchy with
 * matching names. Applying starts from the first record and walks the target's children, finding
 * each one's record in a name table held by the parent record. Those tables point into the
 * Children vectors, so RefreshTables has to run after a capture, load or copy and before the
 * records are applied.
 */
#include "orvane/Animations/RigPose.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(RigPose)

void RigPose::DeclareFields(engine::FieldSet<RigPose>& fields) {
    // The name tables are not declared here, so a loaded asset has none; OnAfterDeserialize
    // therefore resets the flag even if it was saved as true.
    fields.Add("_transforms", &RigPose::_transforms).Add("_isInitialized", &RigPose::_isInitialized);
}

void RigPose::TransformData::DeclareFields(engine::FieldSet<TransformData>& fields) {
    fields.Add("Name", &TransformData::Name)
        .Add("Position", &TransformData::Position)
        .Add("Rotation", &TransformData::Rotation)
        .Add("Scale", &TransformData::Scale)
        .Add("Children", &TransformData::Children);
}

// The new record's table starts empty, because the other's pointers lead to the other's children.
// Until RefreshTables runs, applying the copy poses its own transform only.
RigPose::TransformData::TransformData(const TransformData& other)
    : Name(other.Name), Position(other.Position), Rotation(other.Rotation), Scale(other.Scale),
      Children(other.Children) {}

RigPose::TransformData& RigPose::TransformData::operator=(const TransformData& other) {
    if (this != &other) {
        Name = other.Name;
        Position = other.Position;
        Rotation = other.Rotation;
        Scale = other.Scale;
        Children = other.Children;
        // The old pointers led to children that the assignment above has just replaced.
        _childrenTable.clear();
    }
    return *this;
}

RigPose::TransformData RigPose::TransformData::Fetch(engine::Transform* transform,
                                                     std::vector<TransformData>& allTransformDatas) {
    TransformData data;
    data.Name = transform->sceneObject()->Name();
    data.Position = transform->LocalPosition();
    data.Rotation = transform->LocalRotation();
    data.Scale = transform->LocalScale();
    // The list holds each record in pre-order; its entry is filled once the subtree is complete.
    const std::size_t index = allTransformDatas.size();
    // The slot is remembered by index, not by reference, because the recursive calls below append
    // to the same vector and may reallocate it.
    allTransformDatas.emplace_back();
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        // Skipping an inactive child leaves out its whole subtree, including descendants that are
        // themselves active.
        if (!child->sceneObject()->ActiveSelf()) continue;
        data.Children.push_back(Fetch(child, allTransformDatas));
    }
    allTransformDatas[index] = data;
    return data;
}

void RigPose::TransformData::RefreshTables() {
    _childrenTable.clear();
    for (TransformData& child : Children) {
        // A throw here leaves the tables partly built. RigPose::Apply sets its flag only after
        // this returns, so the next call tries again.
        if (!_childrenTable.emplace(child.Name, &child).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            child.Name);
        child.RefreshTables();
    }
}

void RigPose::TransformData::Apply(engine::Transform* transform) const {
    transform->SetLocalPositionAndRotation(Position, Rotation);
    transform->SetLocalScale(Scale);
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        auto found = _childrenTable.find(child->sceneObject()->Name());
        if (found != _childrenTable.end()) found->second->Apply(child);
    }
}

void RigPose::Fetch(engine::Transform* rootTransform) {
    if (!engine::IsAlive(rootTransform)) {
        engine::Debug::LogError("Root transform is null.");
        return;
    }
    _transforms.clear();
    TransformData::Fetch(rootTransform, _transforms);
    // The fresh records have no tables yet, so the next Apply must build them.
    _isInitialized = false;
}

void RigPose::Apply(engine::Transform* rootTransform) {
    if (!engine::IsAlive(rootTransform)) {
        engine::Debug::LogError("Root transform is null.");
        return;
    }
    if (_transforms.empty()) {
        engine::Debug::LogError("No rig data");
        return;
    }
    TransformData& root = _transforms.front();
    // Outside play mode the tables are rebuilt on every call; in play mode the first call builds
    // them and later calls reuse them.
    if (!engine::Application::IsPlaying()) {
        root.RefreshTables();
    } else if (!_isInitialized) {
        root.RefreshTables();
        _isInitialized = true;
    }
    root.Apply(rootTransform);
}

} // namespace orvane
