/*
 * Evaluates and edits curves whose keys are held in time order. The constructor, SetKeys and
 * AddKey keep that order, and the binary searches in AddKey and EvaluateInside depend on it.
 * Evaluate first brings the time into the keyed range by the wrap modes, then EvaluateInside finds
 * the two keys around it and blends them. The codec gathers keys as they come and passes them
 * through SetKeys, so the input may be unsorted.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::DeclareFields(FieldSet<Keyframe>& fields) {
    fields.Add("time", &Keyframe::time)
        .Add("value", &Keyframe::value)
        .Add("inTangent", &Keyframe::inTangent)
        .Add("outTangent", &Keyframe::outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key with the start value is returned.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 1) to (2, 5) the slope is 2. It goes on the two tangents that face each other, the
    // ones a segment reads; the outward ones stay 0.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.f, slope), Keyframe(timeEnd, valueEnd, slope, 0.f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Both tangents are 0, so the curve starts and ends flat: from 0 to 1 it has reached 0.15625
    // after a quarter of the time and 0.5 at the middle.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

void AnimationCurve::SortKeys() {
    // Keys with equal times are kept, in their given order. Such a pair makes a step, and at the
    // shared time the later key's value counts.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    SortKeys();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) throw IndexOutOfRangeException("Index out of bounds.");
    return _keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    // Times are compared exactly; a key at the same time is refused and the curve stays unchanged.
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    auto i = static_cast<std::size_t>(index);
    // Between neighbours (0, 0) and (4, 8) both tangents become 2. The divisor is positive because
    // AddKey has refused equal times; the neighbours keep their own tangents.
    if (i > 0 && i + 1 < _keys.size()) {
        const Keyframe& before = _keys[i - 1];
        const Keyframe& after = _keys[i + 1];
        const float slope = (after.value - before.value) / (after.time - before.time);
        _keys[i].inTangent = _keys[i].outTangent = slope;
    }
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) throw IndexOutOfRangeException("Index out of bounds.");
    // Removed before AddKey runs, or a key that keeps its time would be refused as a duplicate of
    // itself.
    _keys.erase(_keys.begin() + index);
    int moved = AddKey(key);
    if (moved >= 0) return moved;
    // Another key sits at the new time: put the key back where it was.
    _keys.insert(_keys.begin() + index, key);
    SortKeys();
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw IndexOutOfRangeException("Index out of bounds.");
    _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    // NaN fails every ordering test and would slip past the wrapping below, so it gives the first
    // value.
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float range = last - first;
    auto wrap = [&](WrapMode mode, float t) {
        // When all keys share one time there is no range to repeat. Otherwise, with keys from 1 to
        // 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong.
        if (range <= 0.f) return first;
        if (mode == WrapMode::Loop) return first + Mathf::Repeat(t - first, range);
        if (mode == WrapMode::PingPong) return first + Mathf::PingPong(t - first, range);
        return Mathf::Clamp(t, first, last);
    };
    if (time < first) time = wrap(_preWrapMode, time);
    if (time > last) time = wrap(_postWrapMode, time);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key strictly after the time, so a time exactly on a key starts the segment
    // that leaves that key.
    auto upper = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (upper == _keys.begin()) return _keys.front().value;
    if (upper == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(upper - 1);
    const Keyframe& b = *upper;
    // An infinite tangent on either side would spoil the sum below; the segment holds its left
    // value until the next key's time.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Above zero even with duplicate keys, since a.time <= time < b.time here.
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. For the line
    // from (0, 1) to (2, 5) at time 1: 0.5 + 0.5 + 2.5 - 0.5 = 3.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void Codec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, ReadContext& c) {
    if (!j.is_object()) c.Fail("expected a curve {\"keys\": [...]}");
    // Filled apart from v, which is assigned after the last field. Wrap modes absent from the
    // input therefore become Clamp, not what v held before.
    AnimationCurve curve;
    std::vector<Keyframe> keys;
    for (auto it = j.begin(); it != j.end(); ++it) {
        ReadContext::Scope scope(c, "." + it.key());
        if (it.key() == "keys") {
            if (!it->is_array()) c.Fail("expected an array of keys");
            for (std::size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope keyScope(c, "[" + std::to_string(i) + "]");
                const Json& key = (*it)[i];
                Keyframe k;
                if (key.is_array()) {
                    auto f = detail::ReadFloats<4>(key, c, 2);
                    k = key.size() >= 4 ? Keyframe(f[0], f[1], f[2], f[3]) : Keyframe(f[0], f[1]);
                } else {
                    Codec<Keyframe>::Read(key, k, c);
                }
                keys.push_back(k);
            }
        } else if (it.key() == "preWrapMode") {
            WrapMode mode{};
            Codec<WrapMode>::Read(*it, mode, c);
            curve.SetPreWrapMode(mode);
        } else if (it.key() == "postWrapMode") {
            WrapMode mode{};
            Codec<WrapMode>::Read(*it, mode, c);
            curve.SetPostWrapMode(mode);
        } else {
            c.Fail("unknown field");
        }
    }
    curve.SetKeys(std::move(keys));
    v = std::move(curve);
}

Json Codec<AnimationCurve>::Write(const AnimationCurve& v, WriteContext& c) {
    Json object = Json::object();
    object["keys"] = Codec<std::vector<Keyframe>>::Write(v.keys(), c);
    // Both modes are written even when they are the defaults.
    object["preWrapMode"] = Codec<WrapMode>::Write(v.preWrapMode(), c);
    object["postWrapMode"] = Codec<WrapMode>::Write(v.postWrapMode(), c);
    return object;
}

} // namespace engine
