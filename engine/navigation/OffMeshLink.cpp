/*
 * Holds the two ends and the options of a link and passes their changes on to NavMeshWorld.
 * Enabling takes the ends' positions and registers the link; while it is active and enabled,
 * setters that change something go through Changed, which takes the positions again before it
 * reports to the world.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/core/Codec.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

ENGINE_REGISTER_TYPE(OffMeshLink)

void OffMeshLink::DeclareFields(FieldSet<OffMeshLink>& fields) {
    fields.Add("startTransform", &OffMeshLink::_startTransform)
        .Add("endTransform", &OffMeshLink::_endTransform)
        .Add("biDirectional", &OffMeshLink::_biDirectional)
        .Add("area", &OffMeshLink::_area)
        .Add("activated", &OffMeshLink::_activated)
        .Add("autoUpdatePositions", &OffMeshLink::_autoUpdatePositions);
}

void OffMeshLink::OnEnable() {
    TakePositions();
    NavMeshWorld::Current().RegisterLink(this);
}

// Uses FindModule and tests the result, so disabling does nothing when there is no world to
// unregister from.
void OffMeshLink::OnDisable() {
    if (NavMeshWorld* world = Engine::Current().FindModule<NavMeshWorld>()) world->UnregisterLink(this);
}

// While the link is inactive a setter only stores its value; OnEnable later takes the positions
// and registers.
void OffMeshLink::Changed() {
    if (!IsActiveAndEnabled()) return;
    TakePositions();
    NavMeshWorld::Current().LinksChanged();
}

void OffMeshLink::SetStartTransform(Transform* start) {
    _startTransform = start;
    Changed();
}

void OffMeshLink::SetEndTransform(Transform* end) {
    _endTransform = end;
    Changed();
}

void OffMeshLink::SetBiDirectional(bool biDirectional) {
    if (biDirectional == _biDirectional) return;
    _biDirectional = biDirectional;
    Changed();
}

void OffMeshLink::SetArea(int area) {
    if (area == _area) return;
    _area = area;
    Changed();
}

void OffMeshLink::SetActivated(bool activated) {
    if (activated == _activated) return;
    _activated = activated;
    Changed();
}

void OffMeshLink::UpdatePositions() {
    Changed();
}

bool OffMeshLink::IsConnected() const {
    return _startTransform && _endTransform;
}

// Compares before it overwrites the stored positions. An end without a transform keeps its last
// position and so counts as unmoved.
bool OffMeshLink::TakePositions() {
    const Vector3 start = _startTransform ? _startTransform->Position() : _startPosition;
    const Vector3 end = _endTransform ? _endTransform->Position() : _endPosition;
    const bool moved = start != _startPosition || end != _endPosition;
    _startPosition = start;
    _endPosition = end;
    return moved;
}

} // namespace engine
