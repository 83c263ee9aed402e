#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class FieldSet;

// Connects two points of the navigation mesh that the mesh itself does not connect, for the
// paths of every agent type: while it is active, enabled and activated, paths may cross from
// the point nearest its start object to the one nearest its end object (and back, when
// bidirectional), through its area. With automatic updates on, the live mesh follows its ends
// when they move; otherwise they stay where they were when it was enabled.
class OffMeshLink : public Behaviour {
    ENGINE_OBJECT(OffMeshLink, Behaviour)
public:
    OffMeshLink() = default;
    static void DeclareFields(FieldSet<OffMeshLink>& fields);

    Transform* StartTransform() const { return _startTransform.Get(); }
    void SetStartTransform(Transform* start);
    Transform* EndTransform() const { return _endTransform.Get(); }
    void SetEndTransform(Transform* end);
    bool BiDirectional() const { return _biDirectional; }
    void SetBiDirectional(bool biDirectional);
    int Area() const { return _area; }
    void SetArea(int area);
    bool Activated() const { return _activated; }
    void SetActivated(bool activated);
    bool AutoUpdatePositions() const { return _autoUpdatePositions; }
    void SetAutoUpdatePositions(bool autoUpdate) { _autoUpdatePositions = autoUpdate; }
    // Makes the live mesh take the ends where they are now.
    void UpdatePositions();

    // Whether the link takes part in the live mesh now (both ends set).
    bool IsConnected() const;
    // The ends as the live mesh last took them.
    Vector3 StartPosition() const { return _startPosition; }
    Vector3 EndPosition() const { return _endPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    void Changed();
    // Takes the ends' positions; true when they moved.
    bool TakePositions();

    Ref<Transform> _startTransform;
    Ref<Transform> _endTransform;
    bool _biDirectional = true;
    int _area = 0;
    bool _activated = true;
    bool _autoUpdatePositions = false;
    Vector3 _startPosition;
    Vector3 _endPosition;
};

} // namespace engine
