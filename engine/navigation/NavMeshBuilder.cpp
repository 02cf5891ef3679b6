/*
 * Turns level triangles and link descriptions into a navigation mesh that is ready to query. The
 * settings are sanitised and checked against the voxel grid they would need, then Recast
 * rasterises, filters, erodes and polygonises the surface, each stage feeding the next. Detour
 * packs the polygons and links into a single tile, and the resulting NavMeshData takes ownership
 * of the mesh, the query object and the filter. A last pass matches each packed link back to its
 * index in the input. Any stage that fails ends the build with a null result, and the smart
 * pointers release the Recast objects made so far.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Size of the search node pool. A path search that runs out of nodes settles for the best partial
// route it has found.
constexpr int kMaxQueryNodes = 4096;
// Detour refuses to convert a mesh with more than six vertices per polygon.
constexpr int kMaxVertsPerPoly = 6;
// Keeps the filter's default cost of 1; areas with link costs are numbered from 1 so they never
// change it.
constexpr unsigned char kGroundArea = 0;

// Passes the voxeliser's errors to the log.
class BuildContext : public rcContext {
  public:
    // Passing true enables logging; without it rcContext would not call doLog.
    BuildContext() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) Log::Error("Navigation mesh build: " + std::string(msg, len));
    }
};

// Recast objects must go back through their own free functions. Taking the function as a template
// argument leaves the deleter without state.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Voxel counts the voxeliser works with: cells of the grid, and an agent's size and step in cells (its
// distances and span heights are small integers).
constexpr double kMaxGridCells = 1 << 24;
// Erosion compares byte distances against twice the radius in cells: 120 gives 240, which still
// fits in 255.
constexpr double kMaxAgentCells = 120;
// Recast stores span heights in 13 bits, up to 8191, so 4000 cells leaves room above it.
constexpr double kMaxHeightCells = 4000;
constexpr double kMinCell = 1e-3;

// Settings with out-of-range values replaced by the defaults.
NavMeshBuildSettings Sanitized(const NavMeshBuildSettings& in) {
    using S = NavMeshBuildSettings;
    NavMeshBuildSettings s = in;
    const NavMeshBuildSettings d;
    // Accepts a finite value in (0, max], and zero only where allowZero says so; NaN and infinity
    // fail isfinite and get the fallback.
    auto fix = [](float& v, float fallback, bool allowZero, float max, const char* name) {
        if (std::isfinite(v) && (v > 0.f || (allowZero && v == 0.f)) && v <= max) return;
        Log::Warning(std::string("Navigation mesh settings: invalid ") + name + ", using the default");
        v = fallback;
    };
    fix(s.agentRadius, d.agentRadius, true, S::kMaxLength, "agentRadius");
    fix(s.agentHeight, d.agentHeight, false, S::kMaxLength, "agentHeight");
    fix(s.agentClimb, d.agentClimb, true, S::kMaxLength, "agentClimb");
    fix(s.agentSlope, d.agentSlope, true, 90.f, "agentSlope");
    // For the two cell sizes zero means "derive it", so a bad value falls back to 0 and is filled
    // in below.
    fix(s.cellSize, 0.f, true, S::kMaxCell, "cellSize");
    fix(s.cellHeight, 0.f, true, S::kMaxCell, "cellHeight");
    // At 90 degrees the slope limit's cosine is zero, which would let almost vertical triangles
    // count as walkable.
    s.agentSlope = std::min(s.agentSlope, 89.f);
    // The cell size has to be settled first because the cell height derives from it. A radius of
    // 0.6 gives cells of 0.2 by 0.1; a radius of 0 gives 0.05 by 0.025.
    if (s.cellSize == 0.f) s.cellSize = std::max(s.agentRadius / 3.f, 0.05f);
    if (s.cellHeight == 0.f) s.cellHeight = s.cellSize / 2.f;
    return s;
}

// Why the voxel grid of these settings is too fine for the geometry, or nothing when it is not.
std::optional<std::string> TooFine(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    const double cs = s.cellSize, ch = s.cellHeight;
    // Counted in double, so a huge level or a tiny cell cannot overflow an int before it is
    // refused. A level of 1000 by 1000 with cells of 0.25 needs 4001 x 4001 = 16,008,001 cells,
    // just under the limit of 16,777,216.
    const double cells =
        std::ceil((double(bmax[0]) - bmin[0]) / cs + 1) * std::ceil((double(bmax[2]) - bmin[2]) / cs + 1);
    // The clamp keeps very large values within the range of long long for the message.
    auto number = [](double v) { return std::to_string(static_cast<long long>(std::min(v, 1e18))); };
    if (!(cs >= kMinCell && ch >= kMinCell))
        return "cells of " + std::to_string(cs) + " by " + std::to_string(ch) + " are smaller than " +
               std::to_string(kMinCell);
    if (!(cells <= kMaxGridCells))
        return "a cell size of " + std::to_string(cs) + " gives " + number(cells) + " cells, more than " +
               number(kMaxGridCells);
    if (!(s.agentRadius / cs <= kMaxAgentCells))
        return "an agentRadius of " + std::to_string(s.agentRadius) + " is " + number(s.agentRadius / cs) +
               " cells wide, more than " + number(kMaxAgentCells);
    for (auto [v, name] : {std::pair{s.agentHeight, "agentHeight"}, std::pair{s.agentClimb, "agentClimb"}})
        if (!(v / ch <= kMaxHeightCells))
            return std::string("an ") + name + " of " + std::to_string(v) + " is " + number(v / ch) +
                   " cells high, more than " + number(kMaxHeightCells);
    return std::nullopt;
}

}  // namespace

// The order of the stages is fixed: filters work on the solid heightfield, erosion and regions on
// the compact one, and the contours, polygons and detail heights are taken from that. Links are
// added only when the finished polygons are converted for Detour.
std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& requested) {
    if (geometry.empty()) {
        Log::Warning("Navigation mesh: no geometry to build from");
        return nullptr;
    }
    const NavMeshBuildSettings s = Sanitized(requested);
    const float* verts = geometry.vertices.data();
    // Both arrays are flat: three floats per vertex, three indices per triangle.
    const int nverts = static_cast<int>(geometry.vertices.size() / 3);
    const int* tris = geometry.triangles.data();
    const int ntris = static_cast<int>(geometry.triangles.size() / 3);

    rcConfig cfg{};
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    // Must precede the conversions to int below, which rely on the ratios being small enough.
    if (auto why = TooFine(s, cfg.bmin, cfg.bmax)) {
        Log::Error("Navigation mesh not built: " + *why);
        return nullptr;
    }
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never more capable
    // than the real one: 8.3 cells of height become 9, 4.7 cells of climb become 4. The 1e-3
    // absorbs float error, so a ratio of 20.0001 stays 20 instead of becoming 21.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch - 1e-3f));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch + 1e-3f));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs - 1e-3f));
    // Recast wants this in cells: 12 units at a cell size of 0.25 is 48.
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are in cells: isolated regions under 64 cells are dropped, and regions under 400 are
    // merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = 6.f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width < 1 || cfg.height < 1) {  // the voxeliser would write past a grid of no cells
        Log::Error("Navigation mesh not built: the geometry is narrower than half a cell of " +
                   std::to_string(cfg.cs));
        return nullptr;
    }

    BuildContext ctx;
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    // Triangles start as unwalkable and only those within the slope limit are marked. The steep
    // ones are still rasterised, so they block the way as obstacles.
    std::vector<unsigned char> areas(ntris, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *solid, cfg.walkableClimb))
        return nullptr;
    // Makes low obstacles such as kerbs walkable when they rise no more than the climb above
    // walkable ground. It runs before the clearance filter, which then removes any span without
    // headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // No ledge filter: erosion already keeps agentRadius from drops, and the filter would add a cell to it.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    // The compact field holds all that the later stages need, so the larger voxel data can go now.
    solid.reset();
    // Erosion comes first so that regions are grown only over ground where the agent's centre
    // fits; the regions in turn are grown from the distance field. The border size is 0 because
    // the whole level is one tile.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return nullptr;

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return nullptr;
    // Recast can succeed with no polygons at all, for instance when erosion removes every floor.
    if (pmesh->npolys == 0) {
        Log::Warning("Navigation mesh: the geometry has no walkable surface for the agent");
        return nullptr;
    }
    // The query filter accepts only polygons carrying kWalkFlag, so without this no query would
    // find any ground.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->areas[i] = kGroundArea;
        pmesh->flags[i] = NavMeshData::kWalkFlag;
    }
    // Voxel tops lie up to one cell height above the surface; lowering the mesh by half a cell centres the
    // error.
    const float drop = cfg.ch * 0.5f;
    // Polygon vertices are stored as cell offsets from bmin, so moving the bounds moves them too.
    // Detail vertices are absolute and need shifting one by one.
    pmesh->bmin[1] -= drop;
    pmesh->bmax[1] -= drop;
    for (int i = 0; i < dmesh->nverts; ++i)
        dmesh->verts[i * 3 + 1] -= drop;

    // Links: each distinct cost override gets an area of its own.
    const int nlinks = static_cast<int>(geometry.links.size());
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;
    std::map<float, unsigned char> costAreas;
    // How far a link's end may lie from the ground it attaches to: 1.0 for a radius of 0.5, and
    // never below 0.5 for thin agents.
    const float linkRadius = std::max(s.agentRadius * 2.f, 0.5f);
    for (int i = 0; i < nlinks; ++i) {
        const NavMeshLinkDesc& l = geometry.links[i];
        for (const Vec3& p : {l.start, l.end}) {
            linkVerts.push_back(p.x);
            linkVerts.push_back(p.y);
            linkVerts.push_back(p.z);
        }
        linkRadii.push_back(linkRadius);
        // A deactivated link still gets a polygon, with no flags, so that SetLinkActivated can
        // open it later without a rebuild.
        linkFlags.push_back(l.activated ? NavMeshData::kWalkFlag : 0);
        unsigned char area = kGroundArea;
        // A zero, negative or non-finite override means the ground cost.
        if (l.costOverride > 0.f && std::isfinite(l.costOverride)) {
            auto it = costAreas.find(l.costOverride);
            if (it != costAreas.end()) {
                area = it->second;
            } else if (costAreas.size() < RC_WALKABLE_AREA - 1) {
                area = static_cast<unsigned char>(costAreas.size() + 1);
                costAreas.emplace(l.costOverride, area);
            } else {
                Log::Warning("Navigation mesh: too many different link costs, using the ground cost");
            }
        }
        linkAreas.push_back(area);
        linkDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The input index travels through Detour as the user id and is how the link is recognised
        // again below.
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = nlinks;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    // Converted back from whole cells so that it agrees with the voxelised climb: 0.4 with cells
    // 0.25 high is one cell, so 0.25.
    params.walkableClimb = cfg.walkableClimb * cfg.ch;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navigation mesh: the polygon mesh could not be converted (too many vertices?)");
        return nullptr;
    }
    std::unique_ptr<NavMeshData> out(new NavMeshData());
    out->settings_ = s;
    out->boundsMin_ = Vec3(pmesh->bmin[0], pmesh->bmin[1], pmesh->bmin[2]);
    out->boundsMax_ = Vec3(pmesh->bmax[0], pmesh->bmax[1], pmesh->bmax[2]);
    out->mesh_ = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it with the tile. When there is
    // no mesh object to take it, it is freed by hand.
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (!out->mesh_) dtFree(data);
        Log::Error("Navigation mesh: out of memory");
        return nullptr;
    }
    out->query_ = dtAllocNavMeshQuery();
    // The query keeps a pointer to the mesh, so the mesh must outlive it.
    if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_, kMaxQueryNodes))) {
        Log::Error("Navigation mesh: out of memory");
        return nullptr;
    }
    out->filter_ = std::make_unique<dtQueryFilter>();
    out->filter_->setIncludeFlags(NavMeshData::kWalkFlag);
    out->filter_->setExcludeFlags(0);
    // Detour multiplies the distance travelled by the area's cost, which is how an override makes
    // a link dearer or cheaper.
    for (const auto& [cost, area] : costAreas)
        out->filter_->setAreaCost(area, cost);

    // Find each link's polygon and whether both its ends reached the ground.
    out->links_.resize(nlinks);
    // Filled from the input, so a link that got no polygon still reports its state.
    for (int i = 0; i < nlinks; ++i)
        out->links_[i].activated = geometry.links[i].activated;
    const dtNavMesh& nav = *out->mesh_;
    const dtMeshTile* tile = nav.getTile(0);
    const dtPolyRef base = nav.getPolyRefBase(tile);
    // Detour leaves out links whose start lies outside the tile, so this count can be below nlinks
    // and positions need not match the input; userId does.
    for (int j = 0; tile && tile->header && j < tile->header->offMeshConCount; ++j) {
        const dtOffMeshConnection& con = tile->offMeshCons[j];
        if (con.userId >= static_cast<unsigned int>(nlinks)) continue;
        const dtPoly& poly = tile->polys[con.poly];
        bool startLinked = false, endLinked = false;
        // On a link's polygon, edge 0 joins the start to the ground and edge 1 the end. Both must
        // be present for the link to count as connected.
        for (unsigned int k = poly.firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
            startLinked |= tile->links[k].edge == 0;
            endLinked |= tile->links[k].edge == 1;
        }
        NavMeshData::Link& link = out->links_[con.userId];
        // A reference is the tile's base with the polygon index in its low bits.
        link.poly = base | con.poly;
        link.connected = startLinked && endLinked;
        out->linkOfPoly_[link.poly] = static_cast<int>(con.userId);
    }
    return out;
}

}  // namespace engine
