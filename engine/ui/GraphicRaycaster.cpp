/*
 * Turns a pointer position into hits on the graphics of one canvas. Raycast first rejects canvases
 * that are not rendered and points outside the camera's viewport, then gathers the graphics in
 * hierarchy order and tests them backwards, so hits are appended topmost first. The same null
 * event camera that marks an overlay in SortOrderPriority also makes Raycast work without a
 * viewport test or distances.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Codec.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(GraphicRaycaster)

void GraphicRaycaster::DeclareFields(FieldSet<GraphicRaycaster>& fields) {
    fields.Add("ignoreReversedGraphics", &GraphicRaycaster::_ignoreReversedGraphics);
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::EventCamera() const {
    Canvas* c = canvas();
    return c ? c->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* c = canvas();
    // Only a canvas seen without a camera and not in world space ranks by its sorting order; the
    // rest keep the base class's priority.
    if (c && EventCamera() == nullptr && c->RootCanvas()->renderMode() != RenderMode::WorldSpace)
        return c->SortingCanvas()->SortingOrder();
    return BaseRaycaster::SortOrderPriority();
}

namespace {

// Graphics whose nearest canvas is `canvas`, in hierarchy order.
void CollectGraphics(const SceneObject* object, const Canvas* canvas, std::vector<Graphic*>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!object->ActiveInHierarchy()) return;
    // The starting object holds the canvas itself, so it is exempt; any other object with a canvas
    // is left out with all its children, as they belong to that canvas.
    if (object != canvas->sceneObject() && object->GetComponent<Canvas>()) return;
    object->GetComponents(out);
    Transform* t = object->transform();
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        CollectGraphics(t->GetChild(i)->sceneObject(), canvas, out);
}

} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->IsRendered()) return;
    const Camera* camera = EventCamera();
    if (camera) {
        // Only what the camera's viewport shows can be hit.
        Vector3 viewport =
            camera->ScreenToViewportPoint(Vector3(eventData.position.x, eventData.position.y, 0));
        if (viewport.x < 0 || viewport.y < 0 || viewport.x > 1 || viewport.y > 1) return;
    } else if (c->RootCanvas()->renderMode() == RenderMode::WorldSpace) {
        // A world-space canvas has no screen position without a camera to view it through, so
        // nothing can be hit.
        return;
    }
    const Vector3 viewDirection = camera ? camera->transform()->Forward() : Vector3::Forward();
    std::vector<Graphic*> graphics;
    CollectGraphics(sceneObject(), c, graphics);
    const Canvas* sorting = c->SortingCanvas();
    // Counts hits, not graphics tested: if the topmost of three graphics is rejected, the next one
    // hit gets index 0.
    int index = 0;
    // Reverse hierarchy order: what is drawn last lies on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget() || g->IsCulled()) continue;
        if (_ignoreReversedGraphics) {
            Vector3 facing = g->transform()->Rotation() * Vector3::Forward();
            // A graphic facing the same way as the view gives 1, and one turned by 180 degrees
            // gives -1 and is skipped; edge-on, at 0, is skipped too.
            if (Vector3::Dot(viewDirection, facing) <= 0.0f) continue;
        }
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*g->rectTransform(), eventData.position,
                                                                      camera, world))
            continue;
        if (!g->Raycast(eventData.position, camera)) continue;
        RaycastResult hit;
        hit.sceneObject = g->sceneObject();
        hit.module = this;
        // Without a camera each distance is 0, so overlay hits cannot be told apart by nearness.
        hit.distance = camera ? Vector3::Distance(camera->transform()->Position(), world) : 0.0f;
        hit.sortingLayer = sorting->SortingLayerID();
        hit.sortingOrder = sorting->SortingOrder();
        hit.worldPosition = world;
        hit.screenPosition = eventData.position;
        hit.index = index++;
        results.push_back(std::move(hit));
    }
}

} // namespace engine
