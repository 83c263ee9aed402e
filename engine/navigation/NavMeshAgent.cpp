/*
 * Keeps an agent's object on the mesh and walks it along a planned path held in Detour's path
 * corridor. PlaceAt ties the agent to a mesh instance and a polygon, PlanTo fills the corridor
 * from there, and Step spends the frame's distance on the corridor's corners or on the link being
 * crossed. _position is where the agent last put its object, and Step compares the two to notice
 * moves made elsewhere. PlaceAt and LeaveMesh drop the path, so a caller that wants to go on saves
 * _hasPath and _destination first and plans again.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Codec.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/navigation/DetourInterop.h"
#include "engine/navigation/NavMeshWorld.h"

#include <DetourCommon.h>
#include <DetourPathCorridor.h>
#include <cmath>

namespace engine {

using namespace navigation_detail;

namespace {
// Corners asked of the corridor at once. The visible path and the remaining distance reach no
// further than these.
constexpr int kMaxCorners = 32;
// Slack added to a frame's step when testing whether a link's start is within reach.
constexpr float kLinkReach = 0.05f;
} // namespace

// Keeps Detour's types out of the header. The arrays are working buffers reused by each query, so
// walking allocates none of them per frame; cornerVertices takes three floats a corner.
struct NavMeshAgent::State {
    dtPathCorridor corridor;
    dtQueryFilter filter;
    int instanceId = 0;
    NavMeshPath view;
    float cornerVertices[kMaxCorners * 3];
    unsigned char cornerFlags[kMaxCorners];
    dtPolyRef cornerPolygons[kMaxCorners];
    dtPolyRef pathPolygons[MaxPathPolygons];

    // The corridor has room for as many polygons as PlanTo asks findPath for, so a found path
    // fits.
    State() { corridor.init(MaxPathPolygons); }
};

ENGINE_REGISTER_TYPE(NavMeshAgent)

NavMeshAgent::NavMeshAgent() : _state(std::make_unique<State>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::DeclareFields(FieldSet<NavMeshAgent>& fields) {
    fields.Add("agentTypeID", &NavMeshAgent::_agentTypeID)
        .Add("radius", &NavMeshAgent::_radius)
        .Add("height", &NavMeshAgent::_height)
        .Add("speed", &NavMeshAgent::_speed)
        .Add("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Add("areaMask", &NavMeshAgent::_areaMask)
        .Add("autoTraverseOffMeshLink", &NavMeshAgent::_autoTraverseOffMeshLink);
}

// Setting the same type again keeps the path; a real change on an active agent drops it without
// planning a new one.
void NavMeshAgent::SetAgentTypeID(int agentTypeID) {
    if (agentTypeID == _agentTypeID) return;
    _agentTypeID = agentTypeID;
    // Another agent type walks another mesh.
    if (IsActiveAndEnabled()) {
        LeaveMesh();
        PlaceAt(transform()->Position());
    }
}

// The corridor already planned stays as it is; the new mask counts for the queries made after
// this.
void NavMeshAgent::SetAreaMask(int areaMask) {
    _areaMask = areaMask;
    RefreshFilter();
}

// Copies the world's area costs into Detour's filter, so the agent goes by the costs as they were
// at its last refresh. Areas beyond the world's list keep the query filter's own cost.
void NavMeshAgent::RefreshFilter() {
    const NavMeshWorld& world = NavMeshWorld::Current();
    NavMeshQueryFilter filter;
    filter.agentTypeID = _agentTypeID;
    filter.areaMask = _areaMask;
    for (int area = 0; area < static_cast<int>(world.Areas().size()) && area < NavMeshQueryFilter::MaxAreas;
         ++area)
        filter.SetAreaCost(area, world.AreaCost(area));
    ToDetour(filter, _state->filter);
}

void NavMeshAgent::OnEnable() {
    NavMeshWorld::Current().Register(this);
    PlaceAt(transform()->Position());
}

void NavMeshAgent::OnDisable() {
    // The lookup may find no world; the agent still has to leave the mesh then.
    if (NavMeshWorld* world = Engine::Current().FindModule<NavMeshWorld>()) world->Unregister(this);
    LeaveMesh();
}

void NavMeshAgent::LeaveMesh() {
    // Cleared before ResetPath, which would otherwise reset the corridor on a polygon of the mesh
    // being left.
    _onMesh = false;
    _state->instanceId = 0;
    ResetPath();
}

// Also ends a link crossing. On the mesh the corridor shrinks to its first polygon and current
// position, so the agent still stands somewhere and can plan again. _destination keeps its old
// value.
void NavMeshAgent::ResetPath() {
    _crossing = OffMeshLinkData();
    _hasPath = false;
    _remainingDistance = 0.0f;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    _state->view._corners.clear();
    _state->view._status = NavMeshPathStatus::PathInvalid;
    if (_onMesh) _state->corridor.reset(_state->corridor.getFirstPoly(), _state->corridor.getPos());
}

bool NavMeshAgent::PlaceAt(const Vector3& position) {
    NavMeshWorld& world = NavMeshWorld::Current();
    // Noted before the search, so that after a failure Step tries again only when the mesh has
    // changed, not each frame.
    _meshVersion = world.Version();
    RefreshFilter();
    NavMeshQueryFilter filter;
    filter.agentTypeID = _agentTypeID;
    filter.areaMask = _areaMask;
    NavMeshWorld::Location location;
    if (!world.Locate(position, filter, location)) {
        LeaveMesh();
        return false;
    }
    _onMesh = true;
    _state->instanceId = location.instanceId;
    float point[3];
    Store(location.point, point);
    // ResetPath reads the first polygon and the position back from the corridor, so the corridor
    // must stand on the new polygon before that call.
    _state->corridor.reset(location.polygon, point);
    ResetPath();
    _position = location.point;
    transform()->SetPosition(_position);
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!_onMesh) return false;
    return PlanTo(target);
}

// The agent's path is replaced only once findPath has given at least one polygon; the earlier
// returns leave the old path in force.
bool NavMeshAgent::PlanTo(const Vector3& target) {
    NavMeshWorld& world = NavMeshWorld::Current();
    dtNavMeshQuery* query = world.QueryOf(_state->instanceId);
    if (!query) return false;
    dtPolyRef endPolygon = 0;
    Vector3 end;
    if (!FindNearest(*query, target, NavMeshWorld::QueryExtents(), _state->filter, endPolygon, end))
        return false;
    float endPoint[3];
    Store(end, endPoint);
    int count = 0;
    const dtStatus status =
        query->findPath(_state->corridor.getFirstPoly(), endPolygon, _state->corridor.getPos(), endPoint,
                        &_state->filter, _state->pathPolygons, &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // When the target can't be reached, findPath ends at the polygon it found nearest to it. A
    // path cut off at MaxPathPolygons doesn't end on endPolygon either, so both count as partial.
    const bool reached = _state->pathPolygons[count - 1] == endPolygon;
    // The corridor's target must lie on its last polygon, so the end is pulled onto it.
    if (!reached) {
        float clamped[3];
        if (dtStatusSucceed(
                query->closestPointOnPoly(_state->pathPolygons[count - 1], endPoint, clamped, nullptr)))
            dtVcopy(endPoint, clamped);
    }
    _state->corridor.setCorridor(endPoint, _state->pathPolygons, count);
    _hasPath = true;
    // The target as asked for, not the clamped point, so planning again on a changed mesh can get
    // closer than this path does.
    _destination = target;
    _pathStatus = reached && !dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavMeshPathStatus::PathComplete
                                                                        : NavMeshPathStatus::PathPartial;
    RefreshCorners();
    return true;
}

void NavMeshAgent::MoveTo(const Vector3& position) {
    dtNavMeshQuery* query = NavMeshWorld::Current().QueryOf(_state->instanceId);
    if (!query) return;
    float point[3];
    Store(position, point);
    // The corridor slides the move along the mesh and updates its first polygons. Its own position
    // is read back, since it may fall short of the one asked for.
    _state->corridor.movePosition(point, query, &_state->filter);
    _position = Load(_state->corridor.getPos());
    transform()->SetPosition(_position);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!_onMesh) return;
    MoveTo(transform()->Position() + offset);
    RefreshCorners();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!IsActiveAndEnabled()) return false;
    NavMeshQueryFilter filter;
    filter.agentTypeID = _agentTypeID;
    filter.areaMask = _areaMask;
    NavMeshWorld::Location location;
    // Tried first because PlaceAt takes the agent off the mesh when it finds nothing, while a
    // failed warp must leave the agent and its path alone.
    if (!NavMeshWorld::Current().Locate(position, filter, location)) return false;
    return PlaceAt(location.point);
}

void NavMeshAgent::MeshRebuilt() {
    // Polygon references may have changed: stand again, on the same way. An agent on a link
    // finds its way again once across.
    _meshVersion = NavMeshWorld::Current().Version();
    if (!_onMesh || _crossing.valid) return;
    const bool hadPath = _hasPath;
    const Vector3 destination = _destination;
    if (PlaceAt(transform()->Position()) && hadPath) PlanTo(destination);
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!_crossing.valid) return;
    // Copied before the crossing is cleared and before PlaceAt drops the path. Placing at the end
    // searches the mesh anew, so it also holds when the mesh was rebuilt during the crossing.
    const Vector3 end = _crossing.endPos;
    const bool hadPath = _hasPath;
    const Vector3 destination = _destination;
    _crossing = OffMeshLinkData();
    if (PlaceAt(end) && hadPath) PlanTo(destination);
}

bool NavMeshAgent::EnterLink(dtNavMeshQuery& query, std::uint32_t polygon) {
    dtPolyRef refs[2];
    float start[3];
    float end[3];
    // Moves the corridor past the link and gives the ends in the direction of travel. refs[1] is
    // the link's own polygon, from which its userId leads to the component.
    if (!_state->corridor.moveOverOffmeshConnection(polygon, refs, start, end, &query)) return false;
    _crossing.valid = true;
    _crossing.startPos = Load(start);
    _crossing.endPos = Load(end);
    if (const dtOffMeshConnection* connection =
            query.getAttachedNavMesh()->getOffMeshConnectionByRef(refs[1]))
        _crossing.link = NavMeshWorld::Current().LinkOf(connection->userId);
    return true;
}

// True as long as the agent was on a link at the start of the call, even if it waits or arrives,
// so Step does no walking in that frame.
bool NavMeshAgent::StepOnLink(float deltaTime) {
    if (!_crossing.valid) return false;
    if (!_autoTraverseOffMeshLink || !(_speed > 0.0f) || !(deltaTime > 0.0f)) return true;
    Transform* t = transform();
    const Vector3 next = Vector3::MoveTowards(_position, _crossing.endPos, _speed * deltaTime);
    Vector3 heading = next - _position;
    // Turning ignores height, which keeps the object upright on a sloping link.
    heading.y = 0.0f;
    if (heading.SqrMagnitude() > 1e-10f)
        t->SetRotation(Quaternion::RotateTowards(t->Rotation(), Quaternion::LookRotation(heading),
                                                 _angularSpeed * deltaTime));
    _position = next;
    t->SetPosition(next);
    // The squared tolerance amounts to 0.0001 units.
    if ((next - _crossing.endPos).SqrMagnitude() <= 1e-8f) CompleteOffMeshLink();
    return true;
}

void NavMeshAgent::RefreshCorners() {
    NavMeshPath& view = _state->view;
    view._corners.clear();
    if (!_hasPath) {
        _remainingDistance = 0.0f;
        return;
    }
    view._status = _pathStatus;
    // The agent's position leads the list, and the distance is summed from it: corners 3 and then
    // 4 units further on give 7.
    view._corners.push_back(_position);
    dtNavMeshQuery* query = NavMeshWorld::Current().QueryOf(_state->instanceId);
    const int count =
        query ? _state->corridor.findCorners(_state->cornerVertices, _state->cornerFlags,
                                             _state->cornerPolygons, kMaxCorners, query, &_state->filter)
              : 0;
    float remaining = 0.0f;
    Vector3 from = _position;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = Load(_state->cornerVertices + 3 * i);
        remaining += Vector3::Distance(from, corner);
        view._corners.push_back(corner);
        from = corner;
    }
    _remainingDistance = remaining;
}

const NavMeshPath& NavMeshAgent::Path() const {
    return _state->view;
}

void NavMeshAgent::Step(float deltaTime) {
    NavMeshWorld& world = NavMeshWorld::Current();
    if (_onMesh && !world.IsLive(_state->instanceId)) LeaveMesh();
    if (!_onMesh) {
        if (_meshVersion == world.Version() || !PlaceAt(transform()->Position())) return;
    }
    const Vector3 placed = transform()->Position();
    // Being moved while on a link ends the crossing too, as PlaceAt clears it.
    if ((placed - _position).SqrMagnitude() > 1e-8f) {
        // Moved by something else: stand where it was put, on the same way.
        const bool hadPath = _hasPath;
        const Vector3 destination = _destination;
        if (!PlaceAt(placed)) return;
        if (hadPath) PlanTo(destination);
    }
    if (_isStopped && _crossing.valid) return;
    if (StepOnLink(deltaTime)) return;
    if (!_hasPath || _isStopped || !(_speed > 0.0f) || !(deltaTime > 0.0f)) {
        RefreshCorners();
        return;
    }

    dtNavMeshQuery* query = world.QueryOf(_state->instanceId);
    const int count =
        _state->corridor.findCorners(_state->cornerVertices, _state->cornerFlags, _state->cornerPolygons,
                                     kMaxCorners, query, &_state->filter);
    const Vector3 start = _position;
    // The distance left for this frame. With 0.5 to spend and a corner 0.3 away, the agent takes
    // the corner and goes 0.2 toward the next.
    float step = _speed * deltaTime;
    // Corner by corner, so that the move follows the path's turns within one frame.
    for (int i = 0; i < count && step > 0.0f; ++i) {
        const Vector3 corner = Load(_state->cornerVertices + 3 * i);
        const float distance = Vector3::Distance(_position, corner);
        // A link is entered from a little short of its start, before the corridor moves past it.
        if ((_state->cornerFlags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && distance <= step + kLinkReach) {
            if (EnterLink(*query, _state->cornerPolygons[i])) {
                _position = _crossing.startPos;
                transform()->SetPosition(_position);
            }
            // What is left of the step is dropped; the crossing starts with the next frame.
            break;
        }
        if (distance <= step) {
            step -= distance;
            MoveTo(corner);
        } else {
            // Here distance is greater than step, which is above zero, so the division is sound
            // and the fraction stays below 1.
            MoveTo(_position + (corner - _position) * (step / distance));
            step = 0.0f;
        }
    }
    // Taken over the whole frame, so the object turns toward its net movement and not toward each
    // corner passed.
    Vector3 heading = _position - start;
    heading.y = 0.0f;
    if (heading.SqrMagnitude() > 1e-10f) {
        Transform* t = transform();
        t->SetRotation(Quaternion::RotateTowards(t->Rotation(), Quaternion::LookRotation(heading),
                                                 _angularSpeed * deltaTime));
    }
    RefreshCorners();
}

} // namespace engine
