#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshPathStatus.h"
#include "engine/navigation/OffMeshLink.h"

#include <cstdint>
#include <memory>

class dtNavMeshQuery;

namespace engine {

template <class T>
class FieldSet;

// The off-mesh connection an agent is crossing: its two ends as the agent crosses them, and the
// link component behind it (none when it has gone since).
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos;
    Vector3 endPos;
    OffMeshLink* offMeshLink() const { return link.Get(); }
    Ref<OffMeshLink> link;
};

// Moves its object along paths of the navigation mesh of its agent type. While it is active and
// enabled it tries to stand on the mesh: it is put on the mesh point nearest to its object
// (within NavMeshWorld::QueryExtents) when enabled, when warped, when its object is moved by
// something else, and when mesh data is added or removed. On the mesh it follows the path to its
// destination, once per frame on game time, at `speed` along the path's corners and sliding along
// the mesh's edges, turning its object toward where it goes at `angularSpeed` degrees per second,
// and stops on the destination (or on the reachable point nearest to it). Agents do not avoid
// each other. A path may go over an off-mesh link: at the link's start the agent is on the link
// until it has crossed it, at its speed in a straight line when it traverses links by itself,
// else until told the crossing is complete.
class NavMeshAgent : public Behaviour {
    ENGINE_OBJECT(NavMeshAgent, Behaviour)
public:
    NavMeshAgent();
    ~NavMeshAgent() override;
    static void DeclareFields(FieldSet<NavMeshAgent>& fields);

    int AgentTypeID() const { return _agentTypeID; }
    void SetAgentTypeID(int agentTypeID);
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int areaMask);

    bool IsOnNavMesh() const { return _onMesh; }
    // A stopped agent keeps its path but does not move along it.
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }

    // Computes the path to `target` at once. False, changing nothing, when the agent is not on the
    // mesh or no path toward the target exists.
    bool SetDestination(const Vector3& target);
    Vector3 Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    void ResetPath();
    // Along the path's corners from the agent to the path's end; 0 without a path.
    float RemainingDistance() const { return _remainingDistance; }
    NavMeshPathStatus PathStatus() const { return _pathStatus; }
    // The corners still ahead, the first being the agent's own position; none without a path.
    const NavMeshPath& Path() const;

    bool AutoTraverseOffMeshLink() const { return _autoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool automatic) { _autoTraverseOffMeshLink = automatic; }
    bool IsOnOffMeshLink() const { return _crossing.valid; }
    OffMeshLinkData CurrentOffMeshLinkData() const { return _crossing; }
    // Puts an agent on a link at its end, on its way.
    void CompleteOffMeshLink();

    // Moves the agent by `offset` at once, sliding along the mesh's edges; nothing off the mesh.
    void Move(const Vector3& offset);
    // Puts the agent on the mesh point nearest to `position`, dropping its path; false when there
    // is none within reach (the agent then stays where it was).
    bool Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    struct State;

    void Step(float deltaTime);
    bool PlaceAt(const Vector3& position);
    bool PlanTo(const Vector3& target);
    void LeaveMesh();
    void MoveTo(const Vector3& position);
    void RefreshCorners();
    void RefreshFilter();
    void MeshRebuilt();
    bool StepOnLink(float deltaTime);
    bool EnterLink(dtNavMeshQuery& query, std::uint32_t polygon);

    int _agentTypeID = 0;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    int _areaMask = -1;
    bool _autoTraverseOffMeshLink = true;
    OffMeshLinkData _crossing;

    bool _onMesh = false;
    bool _isStopped = false;
    bool _hasPath = false;
    Vector3 _destination;
    float _remainingDistance = 0.0f;
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    Vector3 _position;              // where the agent last put its object
    std::uint32_t _meshVersion = 0; // of the live mesh when the agent last tried to stand on it
    std::unique_ptr<State> _state;
};

} // namespace engine
