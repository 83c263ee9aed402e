/*
 * Records the local pose of each transform below a root and writes it back later. FetchInChildren
 * fills a list through the recursive AddSubtree, and Apply walks that list to restore the poses.
 * The root itself gets no entry, so a restore leaves its own placement alone.
 */
#include "game/Battle/TRS.h"

#include "engine/core/Transform.h"

namespace game {

namespace {

void AddSubtree(engine::Transform* transform, std::vector<TRS::Entry>& result) {
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        result.emplace_back(engine::Ref<engine::Transform>(child), TRS(child));
        AddSubtree(child, result);
    }
}

} // namespace

TRS::TRS(const engine::Transform* transform)
    : LocalPosition(transform->LocalPosition()), LocalRotation(transform->LocalRotation()),
      LocalScale(transform->LocalScale()) {}

void TRS::ApplyOn(engine::Transform* transform) const {
    transform->SetLocalPosition(LocalPosition);
    transform->SetLocalRotation(LocalRotation);
    transform->SetLocalScale(LocalScale);
}

void TRS::Apply(const std::vector<Entry>& list) {
    for (const auto& [transform, trs] : list)
        if (transform) trs.ApplyOn(transform.Get());
}

int TRS::FetchInChildren(engine::Transform* transform, std::vector<Entry>& result) {
    // Old entries go first, so one list can be refilled without mixing two figures.
    result.clear();
    AddSubtree(transform, result);
    return int(result.size());
}

} // namespace game
