/*
 * Checks that a skinned mesh baked on the CPU follows its bones by weight, and that broken or
 * absent skinning data leaves vertices where they were. Rig builds a small figure whose mesh is
 * bound in its starting pose; a test then moves bones or damages the data, and only after that
 * bakes. Results are in the renderer's own space, so the figure standing at x = 5 does not show in
 * the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Two bones, one at the origin and one at (0, 1, 0), and a renderer at (5, 0, 0) whose mesh has a vertex
// on each bone and one between them; bound with the bones where they start.
struct Rig {
    // Must stay the first member: the references below are made from it, and members are
    // initialised in the order they are declared.
    TestWorld tw;
    SceneObject& figure = tw->Create("Figure");
    SceneObject& lower = tw->Create("Lower");
    SceneObject& upper = tw->Create("Upper");
    SkinnedMeshRenderer* renderer = nullptr;
    Rig() {
        figure.transform().SetPosition({5, 0, 0});
        lower.transform().SetPosition({5, 0, 0});
        // Parented before its local position is set, so {0, 1, 0} is an offset from the lower bone
        // and the upper one stands at (5, 1, 0) in the world.
        upper.transform().SetParent(&lower.transform(), false);
        upper.transform().SetLocalPosition({0, 1, 0});
        // Made anew for each rig, so a test can clear or spoil the mesh data without touching
        // another test's mesh.
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {0, 0.5f, 0}};
        mesh->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
        mesh->triangles = {0, 1, 2};
        BoneWeight a, b, half;
        // Only the weights are set here; the bone indices stay at their defaults, and the tests
        // rely on those meaning bone 0.
        a.weights = {1, 0, 0, 0};
        b.bones = {1, 0, 0, 0};
        b.weights = {1, 0, 0, 0};
        half.bones = {0, 1, 0, 0};
        half.weights = {0.5f, 0.5f, 0, 0};
        mesh->boneWeights = {a, b, half};
        // Mesh space to each bone's space at bind time.
        mesh->bindposes = {
            glm::inverse(lower.transform().localToWorldMatrix()) * figure.transform().localToWorldMatrix(),
            glm::inverse(upper.transform().localToWorldMatrix()) * figure.transform().localToWorldMatrix()};
        renderer = &figure.AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        // Same order as the bind poses: a vertex's bone index picks an entry from both lists, so
        // swapping one alone would skin with the wrong matrix.
        renderer->bones = {Ref<Transform>(&lower.transform()), Ref<Transform>(&upper.transform())};
    }
    Mesh Baked() const {
        Mesh m;
        renderer->BakeMesh(m);
        return m;
    }
};

void ExpectNear(const Vec3& got, const Vec3& want, const std::string& what) {
    EXPECT_NEAR(glm::distance(got, want), 0.f, 1e-5)
        << what << ": got " << got.x << " " << got.y << " " << got.z;
}

}  // namespace

TEST(SkinnedMeshRenderer, VerticesFollowTheirBonesByWeightInTheRenderersSpace) {
    struct Case {
        const char* what;
        Vec3 upperLocal;   // the upper bone's place under the lower one
        Vec3 upperEuler;   // its turn
        Vec3 lowerMove;    // added to the lower bone's place
        Vec3 expected[3];  // the three vertices, in the renderer's space
        Vec3 normalOfTop;
    };
    // The middle vertex shows the blend. With the upper bone raised by 1, the lower bone keeps it
    // at y = 0.5 and the upper puts it at 1.5, so half of each gives 1. A turn about Y leaves all
    // three vertices in place, as they lie on that axis, and shows only in the normal: a quarter
    // turn takes (0, 0, -1) to (-1, 0, 0).
    const Case cases[] = {
        {"at bind time", {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {{0, 0, 0}, {0, 1, 0}, {0, 0.5f, 0}}, {0, 0, -1}},
        {"the upper bone raised",
         {0, 2, 0},
         {0, 0, 0},
         {0, 0, 0},
         {{0, 0, 0}, {0, 2, 0}, {0, 1, 0}},
         {0, 0, -1}},
        {"the lower bone moved carries the upper",
         {0, 1, 0},
         {0, 0, 0},
         {1, 0, 0},
         {{1, 0, 0}, {1, 1, 0}, {1, 0.5f, 0}},
         {0, 0, -1}},
        {"the upper bone turned half round about Y",
         {0, 1, 0},
         {0, 180, 0},
         {0, 0, 0},
         {{0, 0, 0}, {0, 1, 0}, {0, 0.5f, 0}},
         {0, 0, 1}},
        {"the upper bone turned a quarter round about Y",
         {0, 1, 0},
         {0, 90, 0},
         {0, 0, 0},
         {{0, 0, 0}, {0, 1, 0}, {0, 0.5f, 0}},
         {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so bone moves do not add up and the bind poses come from the
        // untouched pose.
        Rig rig;
        rig.upper.transform().SetLocalPosition(c.upperLocal);
        rig.upper.transform().SetLocalRotation(Euler(c.upperEuler.x, c.upperEuler.y, c.upperEuler.z));
        rig.lower.transform().SetPosition(Vec3(5, 0, 0) + c.lowerMove);
        const Mesh m = rig.Baked();
        ASSERT_EQ(m.vertices.size(), 3u) << c.what;
        for (int i = 0; i < 3; ++i)
            ExpectNear(m.vertices[size_t(i)], c.expected[i],
                       std::string(c.what) + ", vertex " + std::to_string(i));
        ExpectNear(m.normals[1], c.normalOfTop, std::string(c.what) + ", the top's normal");
        EXPECT_EQ(m.triangles, rig.renderer->sharedMesh->triangles) << c.what;
    }
}

TEST(SkinnedMeshRenderer, AMissingBoneOrMissingWeightsLeaveTheMeshAsItIs) {
    {
        Rig rig;
        rig.upper.transform().SetLocalPosition({0, 3, 0});
        // The vertices still refer to bone 1, which is now past the end of the list. The upper
        // bone has gone up by 2, so a shared vertex that still followed it would be at 1.5 and not
        // 0.5.
        rig.renderer->bones.resize(1);  // the upper bone is not in the list
        const Mesh m = rig.Baked();
        ExpectNear(m.vertices[1], {0, 1, 0}, "the upper bone's vertex stays");
        ExpectNear(m.vertices[2], {0, 0.5f, 0}, "the shared vertex, half of it on the missing bone");
    }
    {
        Rig rig;
        rig.upper.transform().SetLocalPosition({0, 3, 0});
        rig.renderer->sharedMesh->boneWeights.clear();
        const Mesh m = rig.Baked();
        ExpectNear(m.vertices[1], {0, 1, 0}, "no weights: the mesh as it is");
    }
    {
        Rig rig;
        rig.upper.transform().SetLocalPosition({0, 3, 0});
        rig.renderer->sharedMesh->boneWeights[1].weights = {0, 0, 0, 0};  // weighed to nothing
        rig.renderer->sharedMesh->boneWeights[2].bones = {7, 0, 0, 0};    // a bind pose the mesh has not
        rig.renderer->sharedMesh->boneWeights[2].weights = {1, 0, 0, 0};
        // The zero normal has no direction to normalise. Dividing by its length would give NaN,
        // which fails the distance check below.
        rig.renderer->sharedMesh->normals = {{0, 0, -1}, {0, 0, 0}, {0, 0, -1}};
        const Mesh m = rig.Baked();
        ExpectNear(m.vertices[1], {0, 1, 0}, "a vertex of no weight stays");
        ExpectNear(m.vertices[2], {0, 0.5f, 0}, "a vertex weighed to a missing bind pose stays");
        ExpectNear(m.normals[1], {0, 0, 0}, "a zero normal stays zero");
    }
    {
        Rig rig;
        rig.upper.transform().SetLocalPosition({0, 3, 0});
        rig.renderer->sharedMesh->normals.clear();
        const Mesh m = rig.Baked();
        ExpectNear(m.vertices[1], {0, 3, 0}, "without normals the vertices still follow");
        // The source has no normals, yet the baked mesh has one for each vertex that can be
        // indexed, and it points up.
        ExpectNear(m.normals[1], {0, 1, 0}, "and face up");
    }
    {
        Rig rig;
        // With no mesh to skin, baking must come back with an empty result and not fail.
        rig.renderer->sharedMesh = nullptr;
        EXPECT_TRUE(rig.Baked().vertices.empty());
    }
}
