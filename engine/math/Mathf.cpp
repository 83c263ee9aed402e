/*
 * Implements the scalar helpers that are too long for the header: list minima and maxima, angle
 * and damping steps, powers of two, sRGB curves and gradient noise. The angle functions first
 * reduce a pair of angles to its shortest signed difference, then reuse the plain linear versions.
 * The noise reads a permutation table built once at compile time and never changed, so equal
 * inputs meet the same gradients. The one piece of state carried between calls is the damping
 * velocity, which the caller owns.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// A fixed shuffle of 0..255, repeated twice so that lattice lookups never wrap. It is produced by a
// Fisher-Yates pass driven by a 32-bit LCG with a fixed seed, so the noise is identical everywhere.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i)
        base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Seed, multiplier, increment and loop order together fix the table; changing one of them
    // changes the noise. Unsigned arithmetic makes the overflow a defined wrap modulo 2^32.
    std::uint32_t state = 0x2545F491u;
    for (std::uint32_t i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // The high bits of an LCG are the well-mixed ones.
        const std::uint32_t j = (state >> 8) % (i + 1);
        std::swap(base[i], base[j]);
    }
    std::array<std::uint8_t, 512> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = base[i & 255];
    return table;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// Maps 0, 0.5 and 1 to themselves, with zero first and second derivatives at both ends, so
// neighbouring noise cells join without a visible crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The twelve edge gradients of improved noise, evaluated with z = 0.
float Grad(int hash, float x, float y) {
    // The low four bits choose the gradient and bits 0 and 1 choose the signs: hash 0 gives x + y,
    // hash 3 gives -x - y, and hash 8 gives y alone because the z term is zero.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) != 0 ? -u : u) + ((h & 2) != 0 ? -v : v);
}

} // namespace

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values)
        result = Min(result, v);
    return result;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int result = *values.begin();
    for (int v : values)
        result = Min(result, v);
    return result;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Starting from the first element rather than 0 keeps all-negative lists right: {-3, -5} gives
    // -3.
    float result = *values.begin();
    for (float v : values)
        result = Max(result, v);
    return result;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int result = *values.begin();
    for (int v : values)
        result = Max(result, v);
    return result;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 repeats to 20; from 10 to 350 the 340 becomes -20. Exactly 180
    // stays positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target avoids overshoot. A negative maxDelta never takes this exit and moves
    // away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target comes back as given; otherwise the result continues from current.
    // From 350 to 10, a step of 30 returns 10 while a step of 5 returns 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring, integrated with the rational approximation of exp(-omega * dt) from
// Game Programming Gems 4 (8.1).
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never pass the target: land on it and stop. Setting the velocity directly (rather than
    // dividing the zero offset by deltaTime) keeps a zero deltaTime from producing NaN.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to the turn nearest current, so 350 to 10 damps towards 370 and the output
    // can exceed 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting one lets exact powers map to themselves. The shifts then fill every bit below
    // the highest: 5 becomes 4, then 7, and the final increment gives 8; 8 becomes 7 and returns
    // to 8.
    auto v = static_cast<std::uint32_t>(value - 1);
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // This must come before the call below, which returns 0 for values above 2^30.
    if (value >= (1 << 30)) return 1 << 30;
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    // For 5 the distances are 1 and 3, giving 4; for 6 they tie at 2, giving 8.
    return value - previous < next - value ? previous : next;
}

// Negative values stay on the linear branch, so pow never sees a negative base.
float Mathf::GammaToLinearSpace(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

float Mathf::PerlinNoise(float x, float y) {
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // Masking wraps the lattice every 256 units and also handles negative cells: -1 becomes 255.
    const int xi = FloorToInt(floorX) & 255;
    const int yi = FloorToInt(floorY) & 255;
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);

    const auto& p = kPermutation;
    // Both terms are at most 255, so a + 1 and b + 1 reach at most 511, the last entry of the
    // doubled table.
    const int a = p[static_cast<std::size_t>(xi)] + yi;
    const int b = p[static_cast<std::size_t>(xi + 1)] + yi;
    const int aa = p[static_cast<std::size_t>(a)];
    const int ab = p[static_cast<std::size_t>(a + 1)];
    const int ba = p[static_cast<std::size_t>(b)];
    const int bb = p[static_cast<std::size_t>(b + 1)];

    // Each corner's gradient is applied to the offset from that corner, hence the -1 on the far
    // sides. The blend runs along x first, then along y.
    const float bottom = LerpUnclamped(Grad(aa, fx, fy), Grad(ba, fx - 1.0f, fy), u);
    const float top = LerpUnclamped(Grad(ab, fx, fy - 1.0f), Grad(bb, fx - 1.0f, fy - 1.0f), u);
    const float n = LerpUnclamped(bottom, top, v);
    return Clamp01((n + 1.0f) * 0.5f);
}

} // namespace engine
