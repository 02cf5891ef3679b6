/*
 * Feeds mesh JSON to the reader, first as text and then as asset files, and checks the mesh or the
 * error that results. The text cases call MeshFile::FromText directly, with a file name that
 * serves to label the log messages. The asset cases go through Resources::Load and a built scene,
 * so they also cover how a path becomes a file and how components get their mesh. The small
 * triangle at the top serves both ways.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/io/JsonFile.h"
#include "engine/io/MeshFile.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// One triangle facing -Z (clockwise seen from the front), and its two halves bound to two bones.
const char* kTriangle = R"({
  "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]],
  "uv": [[0, 0], [0, 1], [1, 0]],
  "triangles": [0, 1, 2],
  "bindposes": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1]],
  "weights": [[[0, 2]], [[1, 1], [0, 1]], [[0, 1], [1, 1], [0, 1], [1, 1]]]
})";

}  // namespace

// The text has no normals, so they come from the winding of the triangle. With corners (0,0,0),
// (0,1,0) and (1,0,0), the cross product of the two edges from the first corner, (0,1,0) x
// (1,0,0), is (0,0,-1).
TEST(MeshFile, ReadsVerticesTrianglesAndSkinningAndWorksOutMissingNormals) {
    TestWorld tw;
    auto mesh = MeshFile::FromText(kTriangle, "tri", "tri.mesh.json");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "tri");
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->vertices[1], Vec3(0, 1, 0));
    EXPECT_EQ(mesh->triangles, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh->uv[2], Vec2(1, 0));
    ASSERT_EQ(mesh->normals.size(), 3u);
    for (const Vec3& n : mesh->normals)
        EXPECT_NEAR(glm::distance(n, Vec3(0, 0, -1)), 0.f, 1e-6) << "the face's front";
    ASSERT_EQ(mesh->bindposes.size(), 2u);
    // A matrix is stored as 16 numbers, one column after another, and glm's first index picks the
    // column. The last four numbers of the second pose, 0, -1, 0, 1, are therefore column 3, the
    // translation.
    EXPECT_EQ(mesh->bindposes[1][3], Vec4(0, -1, 0, 1)) << "column by column";
    ASSERT_EQ(mesh->boneWeights.size(), 3u);
    // Vertex 0 has the single pair [0, 2], and 2 / 2 gives 1.
    EXPECT_FLOAT_EQ(mesh->boneWeights[0].weights[0], 1.f) << "weights are scaled to add up to 1";
    // Pairs keep the order of the file: vertex 1 lists bone 1 first, so bone 1 is in slot 0. Its
    // weights 1 and 1 become 0.5 each, and the unused slots hold 0.
    EXPECT_EQ(mesh->boneWeights[1].bones[0], 1);
    EXPECT_FLOAT_EQ(mesh->boneWeights[1].weights[0], 0.5f);
    EXPECT_FLOAT_EQ(mesh->boneWeights[1].weights[1], 0.5f);
    EXPECT_FLOAT_EQ(mesh->boneWeights[1].weights[2], 0.f);
    // Vertex 2 names each bone twice. Repeated bones are not merged, so four weights of 1 fill
    // four slots with 0.25 each.
    EXPECT_FLOAT_EQ(mesh->boneWeights[2].weights[3], 0.25f) << "four bones a vertex";
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
}

TEST(MeshFile, AMalformedFileIsReportedAndGivesNoMesh) {
    struct Case {
        std::string text, message;
    };
    // Each text has one problem, placed so that the checks before it pass. The cases with five
    // pairs, a negative weight or a zero sum carry one identity bind pose, since bone 0 would
    // otherwise be refused as unknown. 1e39 is a valid JSON number but lies above the largest
    // float, about 3.4e38. With a single vertex, both 1 and -1 are outside the allowed corner
    // indices.
    const Case cases[] = {
        {"[1, 2]", "a mesh must be a JSON object"},
        {R"({"triangles": []})", "'vertices' is missing"},
        {R"({"vertices": []})", "'triangles' is missing"},
        {R"({"vertices": [], "triangles": {}})", "'triangles' must be an array"},
        {R"({"vertices": [[0, 0]], "triangles": []})", "vertex 0 must be an array of 3 numbers"},
        {R"({"vertices": [[0, 0, "x"]], "triangles": []})", "vertex 0 must be a number"},
        {R"({"vertices": [[0, 0, 1e39]], "triangles": []})", "vertex 0 must be a finite number"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})",
         "'triangles' must hold three corners a triangle"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "corner 2 must be a vertex index below 1"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, -1]})", "corner 2 must be a vertex index below 1"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "uv": []})", "'uv' must hold one entry a vertex (1)"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "normals": [[0, 1]]})",
         "normal 0 must be an array of 3"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "bindposes": [[1, 0]]})",
         "bind pose 0 must be an array of 16"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "weights": [[[0, 1]]]})",
         "weights of vertex 0: bone 0 is not one of the 0 bind poses"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "weights": [[]]})",
         "weights of vertex 0 must be 1 to 4 [bone, weight] pairs"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "bindposes": [[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]],
            "weights": [[[0, 1], [0, 1], [0, 1], [0, 1], [0, 1]]]})",
         "weights of vertex 0 must be 1 to 4 [bone, weight] pairs"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "bindposes": [[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]],
            "weights": [[[0, -1]]]})",
         "weights of vertex 0: a weight must not be negative"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "bindposes": [[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]],
            "weights": [[[0, 0]]]})",
         "weights of vertex 0: the weights add up to 0"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [], "bindposes": [[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]],
            "weights": [[[0.5, 1]]]})",
         "weights of vertex 0: bone 0.5 is not one of the 1 bind poses"},
    };
    for (const Case& c : cases) {
        // A new world for each case, because the counts below expect exactly one message from this
        // text alone.
        TestWorld tw;
        EXPECT_FALSE(MeshFile::FromText(c.text, "m", "m.mesh.json")) << c.text;
        EXPECT_EQ(tw.CountLogs("m.mesh.json: " + c.message), 1) << c.text;
        // Together with the line above, this shows that the expected message is the only error: a
        // refused file does not set off a chain of further ones.
        EXPECT_EQ(tw.CountLogs(LogType::Error), 1) << "one problem reported for " << c.text;
    }
}

TEST(MeshFile, AMeshAssetIsLoadedByPathAndNamedInSceneFiles) {
    TestWorld tw;
    // The asset path is the file's place below Resources without the ".mesh.json" ending, and the
    // mesh is named after the last part of it.
    auto file = tw.assetsDir() / "Resources" / "Meshes" / "Test" / "Tri.mesh.json";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(file) << kTriangle;
    auto mesh = Resources::Load<Mesh>("Meshes/Test/Tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "Tri");
    auto json = ParseJson(R"({"objects": [
        {"name": "Prop", "components": [{"type": "MeshFilter", "mesh": "Cube", "sharedMesh": "Meshes/Test/Tri"}]},
        {"name": "Figure", "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": "Meshes/Test/Tri"}]}]})",
                          "scene.json");
    ASSERT_TRUE(json);
    SceneFile::Build(tw.world(), *json, "scene.json");
    // Comparing pointers shows that the scene shares the mesh loaded above and did not read a
    // second copy. "Prop" also names the primitive "Cube" in "mesh", and "sharedMesh" wins.
    EXPECT_EQ(tw->Find("Prop")->GetComponent<MeshFilter>()->sharedMesh(), mesh)
        << "the asset over the primitive";
    EXPECT_EQ(tw->Find("Figure")->GetComponent<SkinnedMeshRenderer>()->sharedMesh, mesh);
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
}

TEST(MeshFile, TheShippedMeshesRead) {
    TestWorld tw;
    // Nothing is written by this test, so these paths must lead to meshes that come with the
    // project. Moving or renaming one of them means changing this list.
    for (const char* path : {"Meshes/Player/Body", "Meshes/Player/Head", "Meshes/Props/Locker"}) {
        auto mesh = Resources::Load<Mesh>(path);
        ASSERT_TRUE(mesh) << path;
        EXPECT_GT(mesh->triangles.size(), 0u) << path;
    }
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
}
