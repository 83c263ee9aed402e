/*
 * Assigns navigators evenly spaced distances along a line of waypoints and sends them there.
 * AddNavigator appends behind the last item, RemoveNavigator closes the gap through PlaceAll, and
 * Update turns a navigator once it stops. Each item stores only its distance from waypoint 0;
 * SegmentAt converts that into a segment, from which the position and facing are worked out. Awake
 * must have run before navigators can join or leave.
 */
#include "orvane/Navigation/NavigationQueue.h"

#include "engine/core/Codec.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/Navigator.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationQueue)

namespace {

// The routine holds a Ref rather than a plain pointer, so a queue destroyed during the wait is
// skipped. The function pointer lets this free function reach PlaceAll, which is private.
engine::Routine PlaceAllNextFrame(engine::Ref<NavigationQueue> queue, void (*place)(NavigationQueue*)) {
    co_yield engine::Routines::NextFrame();
    if (NavigationQueue* live = queue.Get()) place(live);
}

} // namespace

NavigationQueue::Item NavigationQueue::Item::Create(orvane::Navigator* navigator, float progress) {
    Item item;
    item.Navigator = navigator;
    item.Progress = progress;
    return item;
}

void NavigationQueue::DeclareFields(engine::FieldSet<NavigationQueue>& fields) {
    fields.Add("_waypoints", &NavigationQueue::_waypoints)
        .Add("_distanceBetweenNavigators", &NavigationQueue::_distanceBetweenNavigators);
}

void NavigationQueue::Awake() {
    // With fewer than two waypoints the length stays 0. Moving a waypoint later shifts the places
    // but does not change how many fit.
    for (std::size_t i = 1; i < _waypoints.size(); ++i)
        _length += engine::Vector3::Distance(_waypoints[i - 1]->Position(), _waypoints[i]->Position());
    _isInitialized = true;
    // Navigators that join before the next frame are sent to their places a second time then.
    engine::Routines::Run(PlaceAllNextFrame(this, [](NavigationQueue* queue) { queue->PlaceAll(); }),
                          engine::RoutinePhase::Update, sceneObject());
}

void NavigationQueue::Update() {
    for (auto& item : _navigators) {
        Navigator* navigator = item.Navigator.Get();
        if (!navigator) continue;
        const bool moving = navigator->IsMoving();
        // Acts only on the change from moving to standing, so the rotation is set once per arrival
        // and not every frame.
        if (item._wasMoving && !moving) navigator->SetRotation(GetRotationAtProgress(item.Progress));
        item._wasMoving = moving;
    }
}

bool NavigationQueue::IsFull() const {
    if (_waypoints.empty()) return true;
    const float next = _navigators.empty() ? 0.0f : _navigators.back().Progress + _distanceBetweenNavigators;
    // A place exactly at the end still fits: length 3 with spacing 1 holds four navigators, at 0,
    // 1, 2 and 3. A single waypoint has length 0 and, with a positive spacing, holds one.
    return next > _length;
}

bool NavigationQueue::AddNavigator(Navigator* navigator) {
    if (!_isInitialized || IsFull()) return false;
    for (const auto& item : _navigators)
        if (item.Navigator.Get() == navigator) return false;
    const float progress =
        _navigators.empty() ? 0.0f : _navigators.back().Progress + _distanceBetweenNavigators;
    _navigators.push_back(Item::Create(navigator, progress));
    navigator->Stop();
    navigator->MoveTo(_waypoints.size() == 1 ? _waypoints[0]->Position() : GetPositionAtProgress(progress),
                      true);
    return true;
}

bool NavigationQueue::RemoveNavigator(Navigator* navigator) {
    if (!_isInitialized) return false;
    auto it = std::find_if(_navigators.begin(), _navigators.end(),
                           [navigator](const Item& item) { return item.Navigator.Get() == navigator; });
    if (it == _navigators.end()) return false;
    _navigators.erase(it);
    navigator->Stop();
    // Renumbers from the head: with spacing 1, removing the first of 0, 1, 2 moves the others to 0
    // and 1. Navigators ahead of the gap are sent again to the place they already had.
    PlaceAll();
    return true;
}

void NavigationQueue::PlaceAll() {
    float progress = 0.0f;
    for (auto& item : _navigators) {
        item.Progress = progress;
        // Advances even when the item's navigator is gone, so such an item keeps its gap in the
        // line.
        progress += _distanceBetweenNavigators;
        if (Navigator* navigator = item.Navigator.Get())
            navigator->MoveTo(GetPositionAtProgress(item.Progress), true);
    }
}

int NavigationQueue::SegmentAt(float progress, float& segmentStart) const {
    segmentStart = 0.0f;
    const int count = static_cast<int>(_waypoints.size());
    for (int i = 1; i < count; ++i) {
        const float length =
            engine::Vector3::Distance(_waypoints[static_cast<std::size_t>(i - 1)]->Position(),
                                      _waypoints[static_cast<std::size_t>(i)]->Position());
        // A progress on a shared waypoint belongs to the earlier segment, and the last segment
        // takes whatever lies beyond the end. With segments of 2 and 3, progress 2 gives index 1
        // starting at 0, and progress 4 gives index 2 starting at 2.
        if (segmentStart + length >= progress || i == count - 1) return i;
        segmentStart += length;
    }
    // Reached only with fewer than two waypoints; callers rule that out first because they read
    // index i - 1.
    return 0;
}

engine::Vector3 NavigationQueue::GetPositionAtProgress(float progress) const {
    if (_waypoints.empty()) return transform()->Position();
    if (_waypoints.size() == 1) return _waypoints[0]->Position();
    float start = 0.0f;
    const auto i = static_cast<std::size_t>(SegmentAt(progress, start));
    const engine::Vector3 from = _waypoints[i - 1]->Position();
    const engine::Vector3 to = _waypoints[i]->Position();
    const float length = engine::Vector3::Distance(from, to);
    // For progress 4 in a segment of length 3 starting at 2, t is 2/3. Clamping holds an overshoot
    // at the last waypoint, and a zero-length segment takes its later end instead of dividing by
    // zero.
    const float t = length > 0.0f ? engine::Mathf::Clamp01((progress - start) / length) : 1.0f;
    return engine::Vector3::Lerp(from, to, t);
}

engine::Quaternion NavigationQueue::GetRotationAtProgress(float progress) const {
    if (_waypoints.size() < 2) return engine::Quaternion::Identity();
    float start = 0.0f;
    const auto i = static_cast<std::size_t>(SegmentAt(progress, start));
    // Subtracting the later waypoint from the earlier one points the view toward the head.
    return engine::Quaternion::LookRotation(_waypoints[i - 1]->Position() - _waypoints[i]->Position());
}

} // namespace orvane
