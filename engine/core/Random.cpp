/*
 * Draws pseudo-random numbers from the generator kept in the current engine state. The two Range
 * overloads and Value are the primitives: each takes a queued scripted value if there is one,
 * otherwise produces its own, then records the outcome while recording is on. The geometric draws
 * are built on these primitives, so one call uses up several scripted values and leaves several
 * records.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineState.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// xoshiro128**, seeded through splitmix32: small, fast and the same on every machine.
void RandomState::Seed(std::uint32_t seed) {
    std::uint32_t z = seed;
    for (auto& word : s) {
        z += 0x9E3779B9u;
        std::uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        word = x ^ (x >> 16);
    }
    // An all-zero state would stay zero forever, since Next only shifts, rotates and xors the
    // words.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint32_t RandomState::Next() {
    auto rotl = [](std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); };
    const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

namespace {

RandomState& R() {
    return CurrentState().random;
}

// A scripted draw leaves the generator untouched, so the sequence after the script continues where
// it stood.
bool TakeScripted(double& value) {
    auto& r = R();
    if (r.script.empty()) return false;
    value = r.script.front();
    r.script.pop_front();
    return true;
}

void Record(Random::DrawKind kind, double min, double max, double result) {
    if (R().recording) R().draws.push_back(Random::Draw{kind, min, max, result});
}

// 24 random bits spread over [0, 1] with both ends reachable.
float NextUnit() {
    return float(R().Next() >> 8) * (1.f / 16777215.f);
}

} // namespace

void Random::InitState(std::uint32_t seed) {
    R().Seed(seed);
}

int Random::Range(int min, int max) {
    int result;
    double scripted;
    if (TakeScripted(scripted)) {
        // Truncates toward zero and is not clamped: 2.9 gives 2, and a value outside [min, max) is
        // returned as it is.
        result = int(scripted);
    } else if (max <= min) {
        // An empty range does not advance the generator, though it still uses up a scripted value
        // and is recorded.
        result = min;
    } else {
        // Widened to 64 bits because max - min can overflow int. The product with a 32-bit draw
        // still fits, and its top half scales the draw: for [0, 10), a draw of 0x80000000 gives 5.
        std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
        result = int(std::int64_t(min) + std::int64_t((std::uint64_t(R().Next()) * span) >> 32));
    }
    Record(DrawKind::IntRange, min, max, result);
    return result;
}

float Random::Range(float min, float max) {
    float result;
    double scripted;
    if (TakeScripted(scripted))
        result = float(scripted);
    else
        result = min + (max - min) * NextUnit();
    Record(DrawKind::FloatRange, min, max, result);
    return result;
}

float Random::Value() {
    float result;
    double scripted;
    if (TakeScripted(scripted))
        result = float(scripted);
    else
        result = NextUnit();
    Record(DrawKind::Value, 0, 1, result);
    return result;
}

Vector2 Random::InsideUnitCircle() {
    float angle = Range(0.f, 2.f * Mathf::PI);
    // The square root spreads points evenly over the area; a plain uniform radius would crowd them
    // near the centre.
    float radius = std::sqrt(Value());
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

Vector3 Random::OnUnitSphere() {
    // A uniform height with a uniform angle covers the sphere evenly. The max below keeps rounding
    // from putting a negative number under the root.
    float z = Range(-1.f, 1.f);
    float angle = Range(0.f, 2.f * Mathf::PI);
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

Vector3 Random::InsideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root for an even spread.
    return OnUnitSphere() * std::cbrt(Value());
}

Quaternion Random::RotationUniform() {
    // Shoemake's uniform rotation from three uniform reals.
    float u1 = Value(), u2 = Range(0.f, 2.f * Mathf::PI), u3 = Range(0.f, 2.f * Mathf::PI);
    float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

void Random::Script(std::vector<double> values) {
    // Appends to values still queued; ClearScript starts afresh.
    for (double v : values)
        R().script.push_back(v);
}
void Random::ClearScript() {
    R().script.clear();
}
std::size_t Random::ScriptRemaining() {
    return R().script.size();
}

void Random::StartRecording() {
    R().recording = true;
    R().draws.clear();
}
std::vector<Random::Draw> Random::StopRecording() {
    R().recording = false;
    // Moves the draws out, so Recorded() is empty afterwards.
    return std::move(R().draws);
}
const std::vector<Random::Draw>& Random::Recorded() {
    // Refers to the live list: later draws, StartRecording and StopRecording change what the
    // caller sees.
    return R().draws;
}

} // namespace engine
