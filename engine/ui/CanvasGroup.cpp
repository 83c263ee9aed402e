/*
 * Combines the groups on an object and its ancestors into one alpha and one interaction answer,
 * computed afresh on each call. Selectables are told when a group is switched on or off or when
 * its interactable or parent-ignoring setting changes; alpha and raycast blocking send no notice
 * and are read when needed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Selectable.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasGroup)

void CanvasGroup::DeclareFields(FieldSet<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha)
        .Add("interactable", &CanvasGroup::_interactable)
        .Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    NotifySelectables();
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const {
    return _blocksRaycasts;
}

void CanvasGroup::OnEnable() {
    NotifySelectables();
}

void CanvasGroup::OnDisable() {
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    // Runs after the new value is stored, so a selectable that asks AllowsInteraction in its
    // callback gets the new answer.
    for (Selectable* s : GetComponentsInChildren<Selectable>())
        s->OnCanvasGroupChanged();
}

namespace {
// Visits the enabled groups on `object` and above it, nearest first, up to one that ignores its
// parents; `visit` returns false to stop.
template <class F>
void ForEachGroup(const SceneObject* object, F&& visit) {
    for (const SceneObject* o = object; o; o = o->ParentObject()) {
        std::vector<CanvasGroup*> groups;
        o->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            // Only remembered here and acted on after the loop, so other groups on the same object
            // count whatever their component order.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // A group at 0.5 under another at 0.5 gives 0.25; no groups at all gives 1.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // The first group that forbids interaction ends the walk, so no group above can allow it
        // again.
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

} // namespace engine
