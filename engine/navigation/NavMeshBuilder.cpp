/*
 * Turns colliders into walkable polygons and those into Detour tile data. CollectSources describes
 * the colliders under a root as shapes; UpdateNavMeshData breaks the shapes into world-space
 * triangles, takes them through Recast's stages, each working on the result of earlier ones, and
 * keeps the polygons in the NavMeshData. MakeTile packs such polygons together with off-mesh
 * links, and the build calls it once without links to see that Detour accepts them. An area is the
 * engine's number in a source, that number plus one inside Recast, and the plain number with a
 * matching flag bit in the finished mesh.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/DetourInterop.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshQueryFilter.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

// ---- Collection ---------------------------------------------------------------------------

bool Ignored(const Transform* transform, const std::vector<NavMeshBuildMarkup>& markups) {
    // One ignoring markup on the object or above it is enough, whatever the order of the list; a
    // markup with ignoreFromBuild off doesn't undo another. A root that no longer exists matches
    // nothing.
    for (const auto& markup : markups) {
        const Transform* root = markup.root.Get();
        if (markup.ignoreFromBuild && root && (transform == root || transform->IsChildOf(root))) return true;
    }
    return false;
}

// Fills in shape, placement and size, and leaves area and component to the caller. False for a
// collider of another kind and for a mesh collider without a mesh.
bool SourceOf(Collider* collider, NavMeshBuildSource& source) {
    const Transform* t = collider->transform();
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
        source.shape = NavMeshBuildSourceShape::Box;
        // The centre is applied in local space, before the object's matrix, so the object's scale
        // and rotation act on both the offset and the unscaled size.
        source.transform = t->LocalToWorldMatrix() * Matrix4x4::Translate(box->Center());
        source.size = box->Size();
        return true;
    }
    if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
        const Vector3 scale = t->LossyScale();
        // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at
        // scale (1, 2, 3) gives a diameter of 3.
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        const float diameter = 2.0f * sphere->Radius() * largest;
        source.shape = NavMeshBuildSourceShape::Sphere;
        // No rotation or scale here, because the diameter already includes the scale and would
        // otherwise be scaled twice.
        source.transform =
            Matrix4x4::TRS(t->TransformPoint(sphere->Center()), Quaternion::Identity(), Vector3::One());
        source.size = {diameter, diameter, diameter};
        return true;
    }
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
        // The same volume the physics world gives the capsule, turned so that its axis is local y.
        const Vector3 scale = t->LossyScale();
        int axis = static_cast<int>(capsule->GetDirection());
        // Any other direction is treated as local y.
        if (axis < 0 || axis > 2) axis = 1;
        // The radius follows the larger scale of the two axes across the capsule, the height the
        // scale along it. Radius 0.5 and height 2 along y at scale (1, 3, 2) become radius 1 and
        // height 6. The height never falls below the diameter.
        const float radius = std::fabs(capsule->Radius()) *
                             std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
        const float height = std::max(std::fabs(capsule->Height()) * std::fabs(scale[axis]), 2.0f * radius);
        Vector3 localAxis;
        localAxis[axis] = 1.0f;
        // First turns local y onto the capsule's axis, then applies the object's rotation.
        const Quaternion turn = t->Rotation() * Quaternion::FromToRotation(Vector3::Up(), localAxis);
        source.shape = NavMeshBuildSourceShape::Capsule;
        source.transform = Matrix4x4::TRS(t->TransformPoint(capsule->Center()), turn, Vector3::One());
        source.size = {2.0f * radius, height, 2.0f * radius};
        return true;
    }
    if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) {
        if (!mesh->SharedMesh()) return false;
        source.shape = NavMeshBuildSourceShape::Mesh;
        source.transform = t->LocalToWorldMatrix();
        source.sourceMesh = mesh->SharedMesh();
        return true;
    }
    return false;
}

// ---- Geometry -----------------------------------------------------------------------------

// World-space triangles with their Recast areas: an engine area + 1, or RC_NULL_AREA.
struct Geometry {
    // Three floats a vertex, three indices a triangle and one area a triangle. Each triangle
    // brings its own three vertices, so none are shared.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    // The cosine of the steepest walkable slope. It has to be set before the first Add, which
    // compares against it.
    float walkableNormalY = 0.0f;

    // Stores the triangle whether or not it can be walked on, since walls and steep faces must
    // still block the way. `center` is null for open meshes, whose winding then decides which side
    // is up.
    void Add(Vector3 a, Vector3 b, Vector3 c, int area, const Vector3* center) {
        Vector3 normal = Vector3::Cross(b - a, c - a);
        // Closed convex shapes face away from their centre whatever order their corners came in.
        if (center && Vector3::Dot(normal, (a + b + c) / 3.0f - *center) < 0.0f) {
            // Swapping two corners reverses the winding, which keeps the stored order in line with
            // the negated normal.
            std::swap(b, c);
            normal = -normal;
        }
        const float length = normal.Magnitude();
        // A triangle without area has length 0 and is ruled out before the division. At a limit of
        // 45 degrees the threshold is about 0.707: a 30 degree slope has a normal y of 0.866 and
        // passes, a 60 degree one has 0.5 and doesn't.
        const bool walkable = length > 0.0f && normal.y / length > walkableNormalY && area >= 0 &&
                              area < NavMeshQueryFilter::MaxAreas && area != NavMeshWorld::NotWalkableArea;
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vector3& v : {a, b, c}) {
            vertices.push_back(v.x);
            vertices.push_back(v.y);
            vertices.push_back(v.z);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2});
        // The shift by one keeps engine area 0 apart from RC_NULL_AREA, which is 0.
        areas.push_back(walkable ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA);
    }
};

void AddBox(Geometry& geometry, const NavMeshBuildSource& source) {
    // Bits 0, 1 and 2 of a corner's number choose the positive side in x, y and z, so corner 5 is
    // (+x, -y, +z).
    const Vector3 h = source.size * 0.5f;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = source.transform.MultiplyPoint3x4(
            {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    const Vector3 center = source.transform.MultiplyPoint3x4(Vector3::Zero());
    // Each face lists its corners in order around its edge, so both triangles split it along the
    // diagonal from the first to the third. Winding needn't be uniform, as Add turns each triangle
    // away from the centre, also under a mirroring transform.
    static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        geometry.Add(corners[f[0]], corners[f[1]], corners[f[2]], source.area, &center);
        geometry.Add(corners[f[0]], corners[f[2]], corners[f[3]], source.area, &center);
    }
}

// A sphere, or a capsule when `halfSegment` > 0: rings of latitude around local y, the upper
// hemisphere raised and the lower one lowered by `halfSegment`.
void AddRounded(Geometry& geometry, const NavMeshBuildSource& source, float radius, float halfSegment) {
    constexpr int kSegments = 16;
    constexpr int kRings = 8; // from pole to pole, an even count so that the equator is a ring
    std::vector<Vector3> points;
    std::vector<int> ringStart;
    for (int ring = 0; ring <= kRings + 1; ++ring) {
        // The equator ring is doubled: once for each hemisphere, the cylinder between them.
        const int latitudeIndex = ring <= kRings / 2 ? ring : ring - 1;
        // Rings 0 to 9 use latitude steps 0, 1, 2, 3, 4, 4, 5, 6, 7, 8, from -90 to 90 degrees in
        // steps of 22.5. Rings 4 and 5 are both at the equator, one lowered and one raised.
        const float latitude =
            (-90.0f + 180.0f * static_cast<float>(latitudeIndex) / kRings) * Mathf::Deg2Rad;
        const float offset = ring <= kRings / 2 ? -halfSegment : halfSegment;
        ringStart.push_back(static_cast<int>(points.size()));
        for (int s = 0; s < kSegments; ++s) {
            const float longitude = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            const Vector3 local{radius * std::cos(latitude) * std::cos(longitude),
                                radius * std::sin(latitude) + offset,
                                radius * std::cos(latitude) * std::sin(longitude)};
            points.push_back(source.transform.MultiplyPoint3x4(local));
        }
    }
    const Vector3 center = source.transform.MultiplyPoint3x4(Vector3::Zero());
    // Joins each ring to the one above it. For a sphere the two equator rings coincide, and the
    // band between them gives triangles without area, which Add marks unwalkable.
    for (std::size_t ring = 0; ring + 1 < ringStart.size(); ++ring)
        for (int s = 0; s < kSegments; ++s) {
            // Wraps the last segment back to the first: after 15 comes 0.
            const int next = (s + 1) % kSegments;
            const Vector3& a = points[static_cast<std::size_t>(ringStart[ring] + s)];
            const Vector3& b = points[static_cast<std::size_t>(ringStart[ring] + next)];
            const Vector3& c = points[static_cast<std::size_t>(ringStart[ring + 1] + next)];
            const Vector3& d = points[static_cast<std::size_t>(ringStart[ring + 1] + s)];
            geometry.Add(a, b, c, source.area, &center);
            geometry.Add(a, c, d, source.area, &center);
        }
}

void AddMesh(Geometry& geometry, const NavMeshBuildSource& source) {
    const Mesh* mesh = source.sourceMesh.Get();
    // A source whose mesh is missing adds nothing and doesn't fail the build.
    if (!mesh) return;
    const auto& vertices = mesh->vertices();
    std::vector<Vector3> world(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        world[i] = source.transform.MultiplyPoint3x4(vertices[i]);
    for (int submesh = 0; submesh < mesh->subMeshCount(); ++submesh) {
        // Lines, points and other topologies don't list their indices as separate triangles.
        if (mesh->GetTopology(submesh) != MeshTopology::Triangles) continue;
        const auto& indices = mesh->GetIndices(submesh);
        // An incomplete triple at the end is left out: 7 indices give 2 triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            geometry.Add(world[static_cast<std::size_t>(indices[i])],
                         world[static_cast<std::size_t>(indices[i + 1])],
                         world[static_cast<std::size_t>(indices[i + 2])], source.area, nullptr);
    }
}

void AddSource(Geometry& geometry, const NavMeshBuildSource& source) {
    switch (source.shape) {
    case NavMeshBuildSourceShape::Box:
        AddBox(geometry, source);
        break;
    case NavMeshBuildSourceShape::Sphere:
        AddRounded(geometry, source, source.size.x * 0.5f, 0.0f);
        break;
    case NavMeshBuildSourceShape::Capsule: {
        const float radius = source.size.x * 0.5f;
        // Half the length of the straight part. Height 2 and diameter 1 give 0.5; a height below
        // the diameter gives 0, which is a sphere.
        AddRounded(geometry, source, radius, std::max(source.size.y * 0.5f - radius, 0.0f));
        break;
    }
    case NavMeshBuildSourceShape::Mesh:
        AddMesh(geometry, source);
        break;
    }
}

// ---- Recast -------------------------------------------------------------------------------

struct RecastBuffers {
    // Each pointer stays null until its stage allocates it. Recast's free functions accept null,
    // so the destructor cleans up after a return at any stage.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polygons = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastBuffers() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// A grid side beyond this many cells would take more memory than a level warrants: the cells
// grow instead.
constexpr int kMaxGridCells = 4096;
// Recast keeps span heights in 13 bits.
constexpr float kMaxSpanCells = 8000.0f;

} // namespace

namespace navigation_detail {

std::vector<unsigned char> MakeTile(const BuiltPolygons& built, const std::vector<LinkConnection>& links) {
    // The parameters only point into `built` and the vectors below, so all of these must outlive
    // the call to dtCreateNavMeshData.
    dtNavMeshCreateParams params{};
    params.verts = built.vertices.data();
    params.vertCount = static_cast<int>(built.vertices.size() / 3);
    params.polys = built.polygons.data();
    params.polyAreas = built.areas.data();
    params.polyFlags = built.flags.data();
    params.polyCount = built.polygonCount;
    params.nvp = built.verticesPerPolygon;
    params.detailMeshes = built.detailMeshes.data();
    params.detailVerts = built.detailVertices.data();
    params.detailVertsCount = static_cast<int>(built.detailVertices.size() / 3);
    params.detailTris = built.detailTriangles.data();
    params.detailTriCount = static_cast<int>(built.detailTriangles.size() / 4);
    // These three are in world units, unlike the cell counts Recast works with.
    params.walkableHeight = built.walkableHeight;
    params.walkableRadius = built.walkableRadius;
    params.walkableClimb = built.walkableClimb;
    rcVcopy(params.bmin, built.boundsMin);
    rcVcopy(params.bmax, built.boundsMax);
    params.cs = built.cellSize;
    params.ch = built.cellHeight;
    params.buildBvTree = true;

    // An end finds its polygon within this reach: a link's ends lie on the ground, a little
    // beyond the edge the agent's radius keeps it from.
    const float reach = std::max(2.0f * built.walkableRadius, 0.5f);
    std::vector<float> ends;
    std::vector<float> radiuses;
    std::vector<unsigned char> directions;
    std::vector<unsigned char> areas;
    std::vector<unsigned short> flags;
    std::vector<unsigned int> ids;
    for (const LinkConnection& link : links) {
        for (const Vector3& end : {link.start, link.end}) {
            // Six floats a link, the start and then the end, which is the order Detour reads them
            // in.
            ends.push_back(end.x);
            ends.push_back(end.y);
            ends.push_back(end.z);
        }
        // One radius serves both ends: an agent radius of 0.5 gives 1, and one of 0.1 gives the
        // minimum of 0.5.
        radiuses.push_back(reach);
        directions.push_back(link.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        areas.push_back(static_cast<unsigned char>(link.area));
        // Area 3 gets flag 8. The flags hold 16 bits, so a link's area has to be from 0 to 15 for
        // a filter to let it through.
        flags.push_back(static_cast<unsigned short>(1u << link.area));
        ids.push_back(link.userId);
    }
    // Without links the pointers stay null and the count 0, as the cleared parameters left them.
    if (!links.empty()) {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radiuses.data();
        params.offMeshConDir = directions.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConUserID = ids.data();
        params.offMeshConCount = static_cast<int>(links.size());
    }
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize)) return {};
    // The bytes are copied because Detour allocated the block with its own allocator, and dtFree
    // has to release it.
    std::vector<unsigned char> result(tile, tile + tileSize);
    dtFree(tile);
    return result;
}

} // namespace navigation_detail

void NavMeshBuilder::CollectSources(Transform* root, LayerMask includedLayerMask, int defaultArea,
                                    const std::vector<NavMeshBuildMarkup>& markups,
                                    std::vector<NavMeshBuildSource>& results) {
    // Emptied before the root is checked, so a null root gives an empty list and not the previous
    // one.
    results.clear();
    if (!root) return;
    for (Collider* collider : root->GetComponentsInChildren<Collider>(false)) {
        // Triggers don't block anything, so they neither carry nor obstruct an agent.
        if (!collider->Enabled() || collider->IsTrigger()) continue;
        if (!includedLayerMask.Contains(collider->sceneObject()->Layer())) continue;
        if (Ignored(collider->transform(), markups)) continue;
        NavMeshBuildSource source;
        if (!SourceOf(collider, source)) continue;
        source.area = defaultArea;
        source.component = collider;
        results.push_back(std::move(source));
    }
}

// True with no polygons means there was nothing to walk on: no triangles, bounds without extent,
// or ground that the filters and the erosion removed entirely. False means that a stage failed,
// which is also logged.
bool NavMeshBuilder::UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds) {
    // The old polygons go first, so the early returns below leave the data empty and not holding
    // an outdated mesh.
    data._polygons.reset();
    data._sourceBounds = bounds;

    Geometry geometry;
    geometry.walkableNormalY = std::cos(settings.agentSlope * Mathf::Deg2Rad);
    for (const auto& source : sources)
        AddSource(geometry, source);
    if (geometry.triangles.empty()) return true;

    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    const Vector3 size = max - min;
    // Written so that NaN is turned away as well. A height of zero is allowed, since the top is
    // raised by one cell further down.
    if (!(size.x > 0.0f && size.z > 0.0f && size.y >= 0.0f)) return true;

    // Cells of a third of the agent's radius, as fine as a level needs.
    float cellSize = std::max(settings.agentRadius / 3.0f, 0.01f);
    // Bounds 1000 units wide with a radius of 0.5 would need 6000 cells of 0.167, so the cells
    // grow to about 0.244 and the side stays at 4096.
    cellSize = std::max(cellSize, std::max(size.x, size.z) / kMaxGridCells);
    // Half the cell size, or more for tall bounds so that span heights stay within Recast's range:
    // a height of 1000 needs at least 0.125.
    const float cellHeight = std::max(cellSize * 0.5f, size.y / kMaxSpanCells);

    rcConfig config{};
    config.cs = cellSize;
    config.ch = cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Rounded to the strict side: height and radius up, climb down. With cells 0.0833 high, a
    // height of 1.8 takes 22 cells rather than 21.6, and a climb of 0.4 takes 4 rather than 4.8.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cellSize));
    // In cells, so that long border edges are split at about 12 world units whatever the cell
    // size.
    config.maxEdgeLen = static_cast<int>(12.0f / cellSize);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells: isolated regions under 64 cells are dropped, and regions under 400
    // are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour refuses polygons with more corners than this.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = 6.0f * cellSize;
    config.detailSampleMaxError = cellHeight;
    config.bmin[0] = min.x;
    config.bmin[1] = min.y;
    config.bmin[2] = min.z;
    config.bmax[0] = max.x;
    config.bmax[1] = max.y + cellHeight; // geometry lying on the top still makes spans
    config.bmax[2] = max.z;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // The grid size is rounded to the nearest cell, so bounds narrower than half a cell end up
    // with no cells at all.
    if (config.width <= 0 || config.height <= 0) return true;

    // Recast's own logging and timing are off; `fail` names the stage that went wrong.
    rcContext context(false);
    RecastBuffers buffers;
    auto fail = [&](const char* step) {
        Debug::LogError(std::string("Navigation mesh build failed: ") + step + ".");
        data._polygons.reset();
        return false;
    };

    buffers.solid = rcAllocHeightfield();
    if (!buffers.solid || !rcCreateHeightfield(&context, *buffers.solid, config.width, config.height,
                                               config.bmin, config.bmax, config.cs, config.ch))
        return fail("heightfield");
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    // The climb serves as the merge threshold: where spans merge with their tops this close
    // together, the walkable area wins.
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                              geometry.areas.data(), triangleCount, *buffers.solid, config.walkableClimb))
        return fail("rasterisation");
    // This filter makes low obstacles such as kerbs walkable again. The next two only take away,
    // first ledges with too deep a drop and then spans with too little headroom, so they also
    // judge what this one added.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *buffers.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *buffers.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *buffers.solid);

    buffers.compact = rcAllocCompactHeightfield();
    if (!buffers.compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                                       *buffers.solid, *buffers.compact))
        return fail("compact heightfield");
    // Pulls the walkable area in by the agent's radius, after which an agent can be treated as a
    // point. It must come before the regions, which are grown from what is left.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *buffers.compact)) return fail("erosion");
    // rcBuildRegions grows its regions from this field and fails without it. The border size of 0
    // passed there fits a mesh made as a single tile.
    if (!rcBuildDistanceField(&context, *buffers.compact)) return fail("distance field");
    if (!rcBuildRegions(&context, *buffers.compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("regions");

    buffers.contours = rcAllocContourSet();
    if (!buffers.contours || !rcBuildContours(&context, *buffers.compact, config.maxSimplificationError,
                                              config.maxEdgeLen, *buffers.contours))
        return fail("contours");
    buffers.polygons = rcAllocPolyMesh();
    if (!buffers.polygons ||
        !rcBuildPolyMesh(&context, *buffers.contours, config.maxVertsPerPoly, *buffers.polygons))
        return fail("polygons");
    buffers.detail = rcAllocPolyMeshDetail();
    if (!buffers.detail ||
        !rcBuildPolyMeshDetail(&context, *buffers.polygons, *buffers.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *buffers.detail))
        return fail("detail mesh");

    rcPolyMesh& mesh = *buffers.polygons;
    if (mesh.npolys == 0) return true;
    // Vertex indices are 16 bits wide, and 0xFFFF marks an unused corner of a polygon.
    if (mesh.nverts >= 0xFFFF) return fail("too many vertices");
    for (int i = 0; i < mesh.npolys; ++i) {
        // Back from Recast's area ids to the engine's areas, each also a flag bit.
        const int area = mesh.areas[i] == RC_NULL_AREA ? 0 : mesh.areas[i] - 1;
        // Recast's 1 becomes engine area 0 again, with flag 1; its 4 becomes area 3, with flag 8.
        // ToDetour's include flags rely on this pairing.
        mesh.areas[i] = static_cast<unsigned char>(area);
        mesh.flags[i] = static_cast<unsigned short>(1u << area);
    }

    auto built = std::make_shared<navigation_detail::BuiltPolygons>();
    // Copied out because `buffers` frees Recast's meshes when this function returns.
    built->vertices.assign(mesh.verts, mesh.verts + 3 * mesh.nverts);
    // Each polygon takes twice nvp entries: its vertex indices, then its neighbours.
    built->polygons.assign(mesh.polys, mesh.polys + 2 * mesh.nvp * mesh.npolys);
    built->areas.assign(mesh.areas, mesh.areas + mesh.npolys);
    built->flags.assign(mesh.flags, mesh.flags + mesh.npolys);
    built->polygonCount = mesh.npolys;
    built->verticesPerPolygon = mesh.nvp;
    const rcPolyMeshDetail& detail = *buffers.detail;
    // Four numbers for each polygon's detail mesh: first vertex, vertex count, first triangle and
    // triangle count.
    built->detailMeshes.assign(detail.meshes, detail.meshes + 4 * detail.nmeshes);
    built->detailVertices.assign(detail.verts, detail.verts + 3 * detail.nverts);
    // Four bytes a triangle: three vertex indices and the edge flags.
    built->detailTriangles.assign(detail.tris, detail.tris + 4 * detail.ntris);
    rcVcopy(built->boundsMin, mesh.bmin);
    rcVcopy(built->boundsMax, mesh.bmax);
    built->cellSize = config.cs;
    built->cellHeight = config.ch;
    // The agent's measures as set, not the values rounded to cells.
    built->walkableHeight = settings.agentHeight;
    built->walkableRadius = settings.agentRadius;
    built->walkableClimb = settings.agentClimb;
    // A trial run whose tile is thrown away: polygons that Detour refuses fail the build here and
    // not later, when a tile is made with links.
    if (navigation_detail::MakeTile(*built, {}).empty()) return fail("navigation data");
    // Handed over only after the last check, so the data never holds a partly built mesh.
    data._polygons = std::move(built);
    return true;
}

} // namespace engine
