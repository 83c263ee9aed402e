/*
 * Checks vector helpers with small numbers that can be worked out by hand: products and distances
 * on the ground plane, lengths of point chains, full-turn angles, tests for infinite or undefined
 * components, and the search for the closest transform. The arithmetic needs no scene and runs as
 * plain tests. The closest-transform search works on live scene objects and therefore runs in the
 * engine fixture.
 */
#include "orvane/Utils/Vector3Utils.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using orvane::Vector3Utils;

namespace {

TEST(Vector3UtilsTest, HorizontalProductsAndDistances) {
    const Vector3 a(1, 2, 3), b(4, 6, -1);
    // The y part alone is a.z * b.x - a.x * b.z, here 3 * 4 - 1 * -1 = 13.
    EXPECT_FLOAT_EQ(Vector3Utils::CrossY(a, b), Vector3::Cross(a, b).y);
    EXPECT_FLOAT_EQ(Vector3Utils::DotXZ(a, b), 1 * 4 + 3 * -1);
    EXPECT_FLOAT_EQ(Vector3Utils::SqrDistanceXZ(a, b), 9 + 16);
    EXPECT_FLOAT_EQ(Vector3Utils::DistanceXZ(a, b), 5);
    EXPECT_FLOAT_EQ(Vector3Utils::SqrDistance(a, b), 9 + 16 + 16);
    // The height difference still counts, but weighted: 25 on the plane plus 16 times the weight.
    // The default 0.01 gives 25.16, and a weight of 1 gives the full squared distance of 41.
    EXPECT_FLOAT_EQ(Vector3Utils::SqrDistanceXZ2(a, b), 25 + 16 * 0.01f);
    EXPECT_FLOAT_EQ(Vector3Utils::SqrDistanceXZ2(a, b, 1), 41);
}

TEST(Vector3UtilsTest, ChainLengths) {
    const std::array<Vector3, 4> points{Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(3, 4, 2),
                                        Vector3(3, 4, 12)};
    EXPECT_FLOAT_EQ(Vector3Utils::Distance(points), 5 + 2 + 10);
    // The second argument counts points, not segments: three points make two segments, 5 + 2. A
    // single point has no segment and gives 0.
    EXPECT_FLOAT_EQ(Vector3Utils::Distance(points, 3), 7);
    EXPECT_FLOAT_EQ(Vector3Utils::Distance(points, 1), 0);
    // The segments are squared one by one and then added, 25 + 4 = 29, which is not the square of
    // the length 7.
    EXPECT_FLOAT_EQ(Vector3Utils::SqrDistance(points, 3), 25 + 4);
    EXPECT_THROW(Vector3Utils::Distance(points, 5), engine::IndexOutOfRangeException);
    EXPECT_FLOAT_EQ(Vector3Utils::Distance(std::vector<Vector2>{Vector2(0, 0), Vector2(0, 2), Vector2(2, 2)}),
                    4);
    EXPECT_FLOAT_EQ(Vector3Utils::Distance(std::vector<Vector3>{}), 0);
}

TEST(Vector3UtilsTest, Angle360TurnsAboutTheAxis) {
    const Vector3 up = Vector3::Up();
    // The axes are left-handed, so a positive turn about up takes +x to -z. Reaching +z therefore
    // means three quarters of a turn, 270, and not 90.
    EXPECT_FLOAT_EQ(Vector3Utils::Angle360({1, 0, 0}, {0, 0, 1}, up), 270);
    EXPECT_FLOAT_EQ(Vector3Utils::Angle360({1, 0, 0}, {0, 0, -1}, up), 90);
    EXPECT_FLOAT_EQ(Vector3Utils::Angle360({1, 0, 0}, {-1, 0, 0}, up), 180);
    EXPECT_FLOAT_EQ(Vector3Utils::Angle360({1, 0, 0}, {1, 0, 0}, up), 0);
    // A zero vector has no direction, and the angle falls back to 0.
    EXPECT_FLOAT_EQ(Vector3Utils::Angle360({0, 0, 0}, {1, 0, 0}, up), 0);
    // Barely turned the negative way: just under 360, never 360 itself.
    const float tiny = Vector3Utils::Angle360({1, 0, 0}, {1, 0, 1e-7f}, up);
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

TEST(Vector3UtilsTest, ValidityTests) {
    EXPECT_FALSE(Vector3Utils::IsValid({0, INFINITY, 0}));
    // One infinite component is enough, whatever the others hold.
    EXPECT_TRUE(Vector3Utils::IsPositiveInfinity({0, INFINITY, 0}));
    EXPECT_TRUE(Vector3Utils::IsNegativeInfinity({0, 0, -INFINITY}));
    EXPECT_TRUE(Vector3Utils::IsNaN({NAN, 0, 0}));
    EXPECT_FALSE(Vector3Utils::IsNaN({1, 2, 3}));
    EXPECT_TRUE(Vector3Utils::IsValid({1, 2, 3}));
}

class Vector3UtilsSceneTest : public testing_support::EngineTest {};

TEST_F(Vector3UtilsSceneTest, ClosestTransformPrefersTheFirstOfEquals) {
    auto place = [](const Vector3& at) {
        auto* object = engine::SceneObject::Create();
        object->transform()->SetPosition(at);
        return object->transform();
    };
    engine::Transform* left = place({-2, 0, 0});
    engine::Transform* right = place({2, 0, 0});
    engine::Transform* far = place({0, 9, 0});
    // Left and right are both 2 away, so list order decides. Swapping them in the next check swaps
    // the answer, which pins the rule that a later equal does not replace an earlier one.
    EXPECT_EQ(Vector3Utils::ClosestFromPosition(Vector3::Zero(), {far, left, right}), left);
    EXPECT_EQ(Vector3Utils::ClosestFromPosition(Vector3::Zero(), {far, right, left}), right);
    EXPECT_EQ(Vector3Utils::ClosestFromPosition({0, 8, 0}, {left, right, far}), far);
    EXPECT_EQ(Vector3Utils::ClosestFromPosition(Vector3::Zero(), {}), nullptr);
}

} // namespace
