#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Fades and switches a whole branch of the interface: its elements are drawn with `Alpha` times
// the alphas of the groups above; while `Interactable` is off no selectable below reacts; while
// `BlocksRaycasts` is off pointers pass through its elements to whatever lies under them. A group
// with `IgnoreParentGroups` is not affected by the groups above it. A disabled group has no effect.
class CanvasGroup final : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_OBJECT(CanvasGroup, UIBehaviour)
public:
    CanvasGroup() = default;
    static void DeclareFields(FieldSet<CanvasGroup>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // The alpha the elements below `object` are drawn with: the product of the enabled groups on
    // it and above it, up to one that ignores its parents.
    static float EffectiveAlpha(const class SceneObject* object);
    // Whether the enabled groups on `object` and above it allow interaction.
    static bool AllowsInteraction(const class SceneObject* object);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifySelectables();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
