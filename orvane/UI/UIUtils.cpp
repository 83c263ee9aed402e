/*
 * Supplies the non-template steps behind list refreshing, and builds the touch blocker. For a list
 * the order is check, clear old copies, mark the template, copy it, then activate each filled
 * copy; the marker component carries the references from the template into its copies. All blocker
 * variants share one builder and differ only in what removes the blocker: the caller, a click, or
 * a click or cancellation that also ends a task.
 */
#include "orvane/UI/UIUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/TaskCompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace orvane {

engine::Transform* UIUtils::TransformOfObject(engine::Object* object) {
    if (auto* component = dynamic_cast<engine::Component*>(object)) return component->transform();
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) return sceneObject->transform();
    return nullptr;
}

// Runs before anything is destroyed or created, so a missing template or parent leaves the
// existing list untouched.
void UIUtils::Check(engine::Transform* templ) {
    if (!engine::IsAlive(templ)) throw engine::NullReferenceException("The list template is missing.");
    if (!templ->Parent())
        throw engine::NullReferenceException("The list template " + templ->Name() + " has no parent.");
}

void UIUtils::DestroyOldCopies(engine::Transform* parent, engine::Transform* templ,
                               bool destroyInstancesOnly) {
    for (int i = int(parent->ChildCount()) - 1; i >= 0; --i) {
        engine::Transform* child = parent->GetChild(std::size_t(i));
        if (child == templ) continue;
        // The marker tells copies from hand-placed siblings: each copy keeps its own, while
        // RefreshCore removes the template's once copying is done.
        if (destroyInstancesOnly && !child->sceneObject()->GetComponent<UIUtilsItem>()) continue;
        engine::Object::Destroy(child->sceneObject());
    }
}

UIUtilsItem* UIUtils::PrepareTemplate(engine::Transform* templ,
                                      std::initializer_list<engine::Object*> references) {
    // Copies inherit the inactive state, which is what lets the refresher fill them before
    // Activate switches them on.
    templ->sceneObject()->SetActive(false);
    auto* marker = templ->sceneObject()->AddComponent<UIUtilsItem>();
    // The references are stored in the order given, null ones included, because Counterpart finds
    // them again by position.
    for (engine::Object* reference : references)
        marker->Objects.emplace_back(reference);
    return marker;
}

UIUtilsItem* UIUtils::CopyTemplate(UIUtilsItem* marker, engine::Transform* parent, int number) {
    UIUtilsItem* copy = engine::Object::Instantiate(marker, parent, false);
    copy->sceneObject()->SetName(marker->sceneObject()->Name() + " " + std::to_string(number));
    return copy;
}

void UIUtils::Activate(UIUtilsItem* copy) {
    copy->sceneObject()->SetActive(true);
}

engine::SceneObject* UIUtils::BuildBlocker(engine::Component* target) {
    auto* canvas = target->GetComponentInParent<engine::Canvas>();
    // Thrown before the first object is created, so a failure leaves nothing to clean up.
    if (!canvas)
        throw engine::NullReferenceException("No active canvas lies above " + target->ToString() + ".");
    engine::Canvas* root = canvas->RootCanvas();

    auto* rect = engine::RectTransform::Create("Blocker");
    rect->SetParent(root->transform(), false);
    // Anchors at opposite corners with a zero size delta make the rectangle match the root canvas
    // and follow its size.
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetSizeDelta(engine::Vector2(0, 0));
    engine::SceneObject* blocker = rect->sceneObject();

    auto* blockerCanvas = blocker->AddComponent<engine::Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    // The layer comes from the target's nearest canvas, not from the root that the blocker is
    // parented to; the two can differ.
    blockerCanvas->SetSortingLayerID(canvas->SortingLayerID());
    blockerCanvas->SetSortingLayerName(canvas->SortingLayerName());
    blockerCanvas->SetSortingOrder(BlockerSortingOrder);

    auto* image = blocker->AddComponent<engine::Image>();
    image->SetSprite(nullptr);
    // Zero alpha hides the image, but as a raycast target it still catches touches.
    image->SetColor(engine::Color(0, 0, 0, 0));
    image->SetRaycastTarget(true);

    // The blocker has a canvas of its own, so it needs its own raycaster for its image and button
    // to be hit.
    blocker->AddComponent<engine::GraphicRaycaster>();
    return blocker;
}

engine::SceneObject* UIUtils::CreateBlocker(engine::Component* target) {
    return BuildBlocker(target);
}

engine::SceneObject* UIUtils::CreateBlocker(engine::Component* target, engine::Button*& button) {
    engine::SceneObject* blocker = BuildBlocker(target);
    button = blocker->AddComponent<engine::Button>();
    // The listener keeps a Ref and tests it, since the caller may have destroyed the blocker
    // first.
    engine::Ref<engine::SceneObject> handle = blocker;
    button->OnClick().AddListener([handle] {
        if (handle) engine::Object::Destroy(handle.Get());
    });
    return blocker;
}

engine::Task<void> UIUtils::CreateBlockerAsync(engine::Component* target,
                                               engine::CancellationToken cancellationToken) {
    engine::SceneObject* blocker = BuildBlocker(target);
    engine::TaskCompletionSource<bool> signal;
    engine::Ref<engine::SceneObject> handle = blocker;
    // The signal is set once: a later click or cancellation finds it set and the blocker gone.
    auto remove = [handle](engine::TaskCompletionSource<bool> source, bool cancelled) {
        if (handle) engine::Object::Destroy(handle.Get());
        if (cancelled)
            source.TrySetCanceled();
        else
            source.TrySetResult(true);
    };
    auto* button = blocker->AddComponent<engine::Button>();
    button->OnClick().AddListener([remove, signal] { remove(signal, false); });
    // Registered after everything else is set up, because a token that is already cancelled runs
    // the callback at once. The signal is then set before the await below, which ends straight
    // away as cancelled.
    auto registration = cancellationToken.Register([remove, signal] { remove(signal, true); });
    try {
        co_await signal.GetTask();
    } catch (...) {
        // Both ways out dispose the registration, so a long-lived token does not keep this
        // blocker's callback.
        registration.Dispose();
        throw;
    }
    registration.Dispose();
}

} // namespace orvane
