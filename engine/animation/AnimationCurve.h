#pragma once

#include "engine/animation/WrapMode.h"
#include "engine/core/Codec.h"

#include <vector>

namespace engine {

// One key of a curve: its time and value, and the slopes (value per second) with which the
// curve arrives at it and leaves it. An infinite slope holds the previous value until the key.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    static void DeclareFields(FieldSet<Keyframe>& fields);
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A value over time through keys joined by cubic Hermite segments. Before its first key and
// after its last one the curve follows its pre- and post-wrap modes: Loop and PingPong repeat
// the keyed range, every other mode holds the end value. A curve without keys is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Keys are kept in time order.
    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const;
    // Adds a key with smooth tangents (the slope between its neighbours, flat at the ends);
    // -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index; returns the key's new index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }

    WrapMode preWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode postWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

    // The time of the last key, 0 without keys.
    float LastKeyTime() const { return _keys.empty() ? 0.f : _keys.back().time; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float EvaluateInside(float time) const;
    void SortKeys();

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

// {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0} | [time, value(, in, out)], ...],
//  "preWrapMode": "Clamp", "postWrapMode": "Loop"}; keys may come in any order.
template <>
struct Codec<AnimationCurve> : CopyByValue<AnimationCurve> {
    static void Read(const Json& j, AnimationCurve& v, ReadContext& c);
    static Json Write(const AnimationCurve& v, WriteContext& c);
};

} // namespace engine
