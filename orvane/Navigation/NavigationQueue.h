#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace orvane {

class Navigator;

// Lines navigators up along a polyline of waypoints: the head stands on waypoint 0 and each
// further navigator a fixed distance farther along the line. Navigators join at the tail; when
// one leaves, those behind it move up. A navigator that arrives at its place turns toward the
// head. The line is measured once, when the queue is created.
class NavigationQueue : public engine::Behaviour {
    ENGINE_OBJECT(NavigationQueue, engine::Behaviour)
public:
    struct Item {
        engine::Ref<orvane::Navigator> Navigator;
        float Progress = 0.0f; // distance along the line from waypoint 0
        bool _wasMoving = false;

        static Item Create(orvane::Navigator* navigator, float progress);
    };

    NavigationQueue() = default;
    static void DeclareFields(engine::FieldSet<NavigationQueue>& fields);

    const std::vector<Item>& Navigators() const { return _navigators; }
    // The sum of the line's segment lengths.
    float Length() const { return _length; }
    // Always without waypoints; else when the next place would lie beyond the line's end.
    bool IsFull() const;

    // Stops the navigator and sends it, with path finding, to the tail's place.
    bool AddNavigator(Navigator* navigator);
    // Stops the navigator and moves everyone behind it up.
    bool RemoveNavigator(Navigator* navigator);

    engine::Vector3 GetPositionAtProgress(float progress) const;
    // Facing the head of the queue, along the segment at that progress.
    engine::Quaternion GetRotationAtProgress(float progress) const;

protected:
    void Awake() override;
    void Update() override;

private:
    // The segment holding the progress: the index of its later waypoint, and where it starts.
    int SegmentAt(float progress, float& segmentStart) const;
    void PlaceAll();

    std::vector<engine::Ref<engine::Transform>> _waypoints;
    float _distanceBetweenNavigators = 1.0f;
    std::vector<Item> _navigators;
    bool _isInitialized = false;
    float _length = 0.0f;
};

} // namespace orvane
