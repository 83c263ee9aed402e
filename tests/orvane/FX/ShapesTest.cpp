/*
 * Loads shapes from generated JSON templates and checks the fill mesh, the outlines and the
 * optional direction line they draw. The fixture writes a new template for each request, loads it
 * as a resource and hands out an instance, so that field values come from content. The tests then
 * call setters and read counts and points back from the mesh and the line renderers. Some of them
 * empty the mesh or change a line's point count by hand between two writes, so that a redraw, or
 * the lack of one, shows.
 */
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "orvane/FX/Shapes/CircleShape.h"
#include "orvane/FX/Shapes/ConeShape.h"
#include "orvane/FX/Shapes/RectangleShape.h"
#include "orvane/FX/Shapes/RingShape.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace engine;
using namespace orvane;

namespace shapes_test {

// A shape with a filled mesh (with a material) and two outlines: "Outline" with a material, and
// "Second" with one only when asked.
std::string ShapeTemplate(const std::string& type, const std::string& fields, bool secondHasMaterial = true,
                          bool fillHasMaterial = true) {
    // An empty list gives a renderer without a material, which is how a test asks for a part that
    // must not be drawn.
    const std::string fillMaterials = fillHasMaterial ? R"(["@Materials/Plain"])" : "[]";
    const std::string secondMaterials = secondHasMaterial ? R"(["@Materials/Plain"])" : "[]";
    // A # refers to a component id in this template and an @ to a resource path. `fields` is
    // pasted in as JSON members, so pass it without braces or a leading comma; the comma is added
    // only when there is something to add.
    return R"({"template": {"name": "Shape", "id": "root", "components": [
        {"type": "MeshFilter", "id": "filter"},
        {"type": "MeshRenderer", "id": "fill", "fields": {"materials": )" +
           fillMaterials + R"(}},
        {"type": ")" +
           type + R"(", "fields": {"_meshFilter": "#filter", "_meshRenderer": "#fill",
            "_lineRenderers": ["#outline", "#second"])" +
           (fields.empty() ? "" : ", " + fields) + R"(}}],
      "children": [
        {"name": "Outline", "components": [{"type": "LineRenderer", "id": "outline",
            "fields": {"materials": ["@Materials/Plain"]}}]},
        {"name": "Second", "components": [{"type": "LineRenderer", "id": "second",
            "fields": {"materials": )" +
           secondMaterials + R"(}}]}]}})";
}

class ShapesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Written before any shape is made, since the first outline in each template refers to it.
        WriteContent("Materials/Plain.json", R"({"asset": {"type": "Material", "name": "Plain"}})");
    }
    // T has to be the class that `type` names in the JSON. The loaded original is left alone;
    // callers change only their own instance.
    template <class T>
    T* Make(const std::string& type, const std::string& fields = "", bool secondHasMaterial = true,
            bool fillHasMaterial = true) {
        // The counter gives each call its own path, so two shapes of one type with different
        // fields do not share a template.
        const std::string path = "Prefabs/" + type + std::to_string(++_counter);
        WriteContent(path + ".json", ShapeTemplate(type, fields, secondHasMaterial, fillHasMaterial));
        // The first call switches to the content written by the test; files written later are
        // found without switching again.
        if (!useOwnContent) UseOwnContent();
        T* original = Resources::Load<T>(path);
        EXPECT_NE(original, nullptr);
        return Object::Instantiate(original);
    }
    // Only for child names that the template contains: the result of Find is used without a check.
    static LineRenderer* Line(Shape* shape, const char* name) {
        return shape->transform()->Find(name)->sceneObject()->GetComponent<LineRenderer>();
    }
    // Every triangle of the fill faces up (+Y), whatever the shape.
    static void ExpectFacingUp(Shape* shape) {
        Mesh* mesh = shape->mesh();
        ASSERT_NE(mesh, nullptr);
        const auto& v = mesh->vertices();
        const auto indices = mesh->triangles();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // For corners a, b and c this is (b - a) x (c - a). The winding decides its sign, so a
            // flipped triangle gives a negative y. Zero is accepted too, which lets a triangle
            // without area pass.
            const Vector3 n = Vector3::Cross(v[std::size_t(indices[i + 1])] - v[std::size_t(indices[i])],
                                             v[std::size_t(indices[i + 2])] - v[std::size_t(indices[i])]);
            EXPECT_GE(n.y, 0.f) << "triangle " << i / 3;
        }
    }

private:
    int _counter = 0;
};

TEST_F(ShapesTest, CountsFollowTheSpacingOfTheArcPoints) {
    struct Case {
        Shape* shape;
        int vertices, indices, outline, second;
    };
    // In each row the fill has three indices for every vertex beyond the first two: 32 vertices
    // give 30 triangles and 90 indices. The default cone's arc is 6.28 long; with points 0.2 apart
    // that is 31.4, rounded up to 32, and the centre makes 33. The tiny circle and the cone of
    // angle 0 end at the minimum of 3. The ring has two vertices more than the 37 + 74 points of
    // its outlines.
    Case cases[] = {
        {Make<CircleShape>("CircleShape"), 32, 90, 32, 0},
        {Make<CircleShape>("CircleShape", R"("_radius": 0.05)"), 3, 3, 3, 0},
        {Make<RingShape>("RingShape"), 113, 333, 37, 74},
        {Make<ConeShape>("ConeShape"), 33, 93, 33, 0},
        {Make<ConeShape>("ConeShape", R"("_innerRadius": 1)"), 64, 186, 64, 0},
        {Make<ConeShape>("ConeShape", R"("_angle": 0)"), 3, 3, 3, 0},
        {Make<RectangleShape>("RectangleShape"), 4, 6, 4, 0},
    };
    for (const Case& c : cases) {
        // All rows share the same assertions, so a failure has to name its shape.
        SCOPED_TRACE(c.shape->GetTypeInfo().Name() + " " + std::to_string(c.vertices));
        EXPECT_EQ(c.shape->VerticesLength(), c.vertices);
        EXPECT_EQ(c.shape->IndicesLength(), c.indices);
        EXPECT_EQ(c.shape->mesh()->vertexCount(), c.vertices);
        EXPECT_EQ(c.shape->mesh()->triangles().size(), std::size_t(c.indices));
        EXPECT_EQ(Line(c.shape, "Outline")->positionCount(), c.outline);
        EXPECT_EQ(Line(c.shape, "Second")->positionCount(), c.second)
            << "an outline the shape does not draw is cleared";
        ExpectFacingUp(c.shape);
    }
}

TEST_F(ShapesTest, OutlinesLieInTheirOwnSpaceAboveTheFill) {
    auto* cone = Make<ConeShape>("ConeShape");
    LineRenderer* outline = Line(cone, "Outline");
    EXPECT_EQ(outline->transform()->LocalPosition(), Vector3(0, 0.01f, 0));
    EXPECT_TRUE(outline->Loop());
    EXPECT_FALSE(outline->UseWorldSpace());
    EXPECT_FLOAT_EQ(outline->WidthMultiplier(), 0.15f);
    // Vertex 0 is the centre and 1 the first point of the arc. The default 90 degrees are split
    // evenly around +z, so x = -4 * sin 45 = -2.83 and z = 4 * cos 45 = 2.83.
    const Vector3 tip = cone->mesh()->vertices()[1]; // -45 degrees on radius 4
    EXPECT_NEAR(tip.x, -4 * std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(tip.z, 4 * std::sqrt(0.5f), 1e-5f);
    const Vector3 point = outline->GetPosition(1);
    EXPECT_NEAR(point.x, tip.x, 1e-5f) << "(x, 0, z) becomes (x, z, 0)";
    EXPECT_NEAR(point.y, tip.z, 1e-5f);
    EXPECT_NEAR(point.z, 0.f, 1e-5f);

    // The origin then sits in the middle of the near edge: the width of 1 spans x from -0.5 to 0.5
    // and the length of 4 runs from z = 0 to z = 4.
    auto* rectangle = Make<RectangleShape>("RectangleShape", R"("_centerOnEdge": true)");
    const auto& corners = rectangle->mesh()->vertices();
    EXPECT_EQ(corners[0], Vector3(0.5f, 0, 0));
    EXPECT_EQ(corners[2], Vector3(-0.5f, 0, 4));
    EXPECT_EQ(Line(rectangle, "Outline")->GetPosition(2), Vector3(-0.5f, 4, 0));
}

TEST_F(ShapesTest, WritesLimitSkipOrRedraw) {
    auto* ring = Make<RingShape>("RingShape");
    // SetRadius keeps the radius within 0.01 and 16, and Set below applies the same upper limit.
    ring->SetRadius(20.f);
    EXPECT_FLOAT_EQ(ring->Radius(), 16.f);
    ring->SetRadius(0.f);
    EXPECT_FLOAT_EQ(ring->Radius(), 0.01f);
    ring->Set(20.f, 0.3f);
    EXPECT_FLOAT_EQ(ring->Radius(), 16.f);
    EXPECT_EQ(ring->mesh()->vertexCount(), ring->VerticesLength()) << "a big ring still fits the buffers";

    auto* cone = Make<ConeShape>("ConeShape");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN means "leave this value alone", so the angle and the inner radius keep their defaults.
    cone->Set(2.f, nan, nan);
    EXPECT_FLOAT_EQ(cone->Radius(), 2.f);
    EXPECT_FLOAT_EQ(cone->Angle(), 90.f);
    EXPECT_FLOAT_EQ(cone->InnerRadius(), 0.f);
    // Emptied by hand so that a redraw shows. Radius 2 over 90 degrees is an arc of 3.14; with
    // points 0.2 apart that is 15.7, so 16 points and the centre make 17.
    cone->mesh()->Clear();
    cone->Set(nan, nan, nan);
    EXPECT_EQ(cone->mesh()->vertexCount(), 17) << "Set redraws even when nothing changed";
    cone->SetAngle(400.f);
    EXPECT_FLOAT_EQ(cone->Angle(), 360.f);

    auto* rectangle = Make<RectangleShape>("RectangleShape");
    // In float 4.0000001f is the same number as 4.0f. Both calls pass the same two sizes, and the
    // rectangle, unlike the cone, skips drawing when neither size changes.
    rectangle->Set(4.0000001f, 1.f);
    rectangle->mesh()->Clear();
    rectangle->Set(4.0000001f, 1.f, true);
    EXPECT_EQ(rectangle->mesh()->vertexCount(), 0) << "a change of centerOnEdge alone is not drawn";
    EXPECT_TRUE(rectangle->CenterOnEdge());
}

TEST_F(ShapesTest, ColoursWidthsAndMissingMaterials) {
    auto* circle = Make<CircleShape>("CircleShape", "", false, false);
    EXPECT_EQ(circle->mesh()->vertexCount(), 0) << "a fill without a material keeps its mesh empty";
    EXPECT_EQ(circle->GetComponent<MeshFilter>()->SharedMesh(), circle->mesh()) << "but it is assigned";
    LineRenderer* second = Line(circle, "Second");
    // A redraw would clear this unused outline to 0, so a count that is still 5 shows that the
    // line was passed over.
    second->SetPositionCount(5);
    circle->SetRadius(2.f);
    EXPECT_EQ(second->positionCount(), 5) << "a line without a material keeps its points";

    circle->SetOutlineColor(Color::Red());
    EXPECT_EQ(Line(circle, "Outline")->StartColor(), Color::Red());
    EXPECT_EQ(circle->OutlineColor(), std::optional<Color>(Color::Clear())) << "read back from the material";
    circle->SetOutlineWidth(0.5f);
    EXPECT_FLOAT_EQ(Line(circle, "Outline")->WidthMultiplier(), 0.5f);
    auto* filled = Make<CircleShape>("CircleShape");
    filled->SetFillColor(Color::Blue());
    EXPECT_EQ(filled->FillColor(), std::optional<Color>(Color::Blue()));
}

TEST_F(ShapesTest, BigShapesGrowTheSharedBuffers) {
    // The circumference is 2 * pi * 20 = 125.66; with points 0.2 apart that is 628.3, rounded up
    // to 629.
    auto* circle = Make<CircleShape>("CircleShape", R"("_radius": 20)");
    EXPECT_EQ(circle->VerticesLength(), 629);
    EXPECT_EQ(Line(circle, "Outline")->positionCount(), 629);
    // Borders belongs to the class and not to this circle, so its size may also come from other
    // shapes; only a lower bound can be checked.
    EXPECT_GE(Shape::Borders()[0].size(), 629u);
    auto* ring = Make<RingShape>("RingShape", R"("_radius": 15, "_width": 4)");
    EXPECT_EQ(ring->mesh()->vertexCount(), ring->VerticesLength());
    // MaxVertices is therefore no cap on what a shape draws: this ring goes past it and its mesh
    // still gets every vertex.
    EXPECT_GT(ring->VerticesLength(), Shape::MaxVertices);
    ExpectFacingUp(ring);
}

TEST_F(ShapesTest, DirectionLinesAreMadeFromTheOutlineAndOnlyMoveWhenAsked) {
    auto* rectangle = Make<RectangleShape>("RectangleShape");
    // Passing true creates the line if needed and also places it, so calling it again is how an
    // existing line is moved.
    rectangle->SetDrawDirection(true);
    LineRenderer* direction = rectangle->DirectionLineRenderer();
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(direction->sceneObject()->Name(), "DirectionLine");
    EXPECT_EQ(direction->positionCount(), 2);
    // Points are in the outline's plane, where the length runs along y, so the line ends at the
    // default length of 4.
    EXPECT_EQ(direction->GetPosition(1), Vector3(0, 4, 0));
    rectangle->SetLength(6.f);
    EXPECT_EQ(direction->GetPosition(1), Vector3(0, 4, 0)) << "stays until the direction is written again";
    rectangle->SetDrawDirection(true);
    EXPECT_EQ(direction->GetPosition(1), Vector3(0, 6, 0));
    // Taken before the line is removed, because the renderer pointer must not be used afterwards.
    Ref<SceneObject> line(direction->sceneObject());
    rectangle->SetDrawDirection(false);
    EXPECT_FALSE(line) << "destroyed at once";
    EXPECT_EQ(rectangle->DirectionLineRenderer(), nullptr);

    auto* cone = Make<ConeShape>("ConeShape", R"("_innerRadius": 1)");
    cone->SetDrawDirection(true);
    // The line reaches half a unit past both radii: it starts at 1 - 0.5 and ends at 4 + 0.5.
    EXPECT_EQ(cone->DirectionLineRenderer()->GetPosition(0), Vector3(0, 0.5f, 0));
    EXPECT_EQ(cone->DirectionLineRenderer()->GetPosition(1), Vector3(0, 4.5f, 0));
    cone->SetAngle(45.f);
    EXPECT_EQ(cone->DirectionLineRenderer()->GetPosition(1), Vector3(0, 4.5f, 0));
}

} // namespace shapes_test
