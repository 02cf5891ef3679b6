/*
 * Checks how materials and render textures are read from JSON, and how forgiving the reader is. A
 * bad entry in a material is logged and skipped while the rest loads, and a render texture falls
 * back in the same way for its depth and format. A wrong top-level value gives no asset at all,
 * nor does a render texture without a usable width and height. Most cases read from text, and the
 * last test goes through files, a scene and Resources::Load to show that all of them end up with
 * the same object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/io/JsonFile.h"
#include "engine/io/RenderAssetFile.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(RenderAssetFile, AMaterialTakesItsShaderColourKeywordsAndValues) {
    TestWorld tw;
    // One shader is registered and "Test/FileOnly" is not, so that both ways of resolving a shader
    // name are covered.
    Shader::Register({"Test/Registered", {}, {}});
    auto m = RenderAssetFile::MaterialFromText(R"({
        "shader": "Test/FileOnly", "color": [0.5, 0.25, 1], "renderQueue": 3000, "keywords": ["NW_UNLIT"],
        "floats": {"_Gloss": 0.5}, "vectors": {"_Offset": [1, 2], "_Light": [1, 2, 3, 4]},
        "textures": {"_ReflectionTex": null}})",
                                               "Glass", "Glass.mat.json");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "Glass");
    ASSERT_TRUE(m->shader);
    EXPECT_EQ(m->shader->name, "Test/FileOnly") << "a shader without kernels, drawn by its file";
    // Three numbers are enough for a colour, and alpha then becomes 1.
    EXPECT_EQ(m->color(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(m->renderQueue(), 3000);
    EXPECT_TRUE(m->IsKeywordEnabled("NW_UNLIT"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Gloss"), 0.5f);
    // A vector with fewer than four numbers is filled up with zeros.
    EXPECT_EQ(m->GetVector("_Offset"), Vec4(1, 2, 0, 0));
    EXPECT_EQ(m->GetVector("_Light"), Vec4(1, 2, 3, 4));
    // A null texture still creates the property. HasProperty and GetTexture therefore answer
    // differently here, and code that looks for the slot can find it before a texture is set.
    EXPECT_TRUE(m->HasProperty("_ReflectionTex")) << "an empty slot for a component to fill";
    EXPECT_FALSE(m->GetTexture("_ReflectionTex"));
    // Neither the unregistered shader name nor the null texture counts as a problem.
    EXPECT_EQ(tw.CountLogs(LogType::Warning), 0);
    auto registered =
        RenderAssetFile::MaterialFromText(R"({"shader": "Test/Registered"})", "R", "R.mat.json");
    ASSERT_TRUE(registered);
    // The pointers are compared: a registered name must give the registered shader itself and not
    // a new one with the same name.
    EXPECT_EQ(registered->shader, Shader::Find("Test/Registered"));
    auto plain = RenderAssetFile::MaterialFromText("{}", "Plain", "Plain.mat.json");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->shader) << "drawn with the standard shader";
}

// Each row holds a single bad entry. For the render queue, -1 and 5001 lie just outside the range
// and 2.5 is inside it but not whole. 1e300 is a valid JSON number that no float can hold.
TEST(RenderAssetFile, ABadMaterialEntryIsLoggedAndLeftOut) {
    struct Row {
        const char* text;
        const char* logged;
    } rows[] = {
        {R"({"shader": 3})", "'shader' must be a shader's name"},
        {R"({"color": [1, 0]})", "'color' must hold three or four numbers"},
        {R"({"color": [1, "red", 0]})", "'color' must hold three or four numbers"},
        {R"({"renderQueue": -1})", "'renderQueue' must be a whole number from 0 to 5000"},
        {R"({"renderQueue": 2.5})", "'renderQueue' must be a whole number from 0 to 5000"},
        {R"({"renderQueue": 5001})", "'renderQueue' must be a whole number from 0 to 5000"},
        {R"({"keywords": "NW_UNLIT"})", "'keywords' must be a list of names"},
        {R"({"keywords": [7]})", "a keyword must be a name"},
        {R"({"floats": [1]})", "'floats' must be an object of named entries"},
        {R"({"floats": {"_X": "big"}})", "floats '_X' is malformed"},
        {R"({"floats": {"_X": 1e300}})", "floats '_X' is malformed"},
        {R"({"vectors": {"_V": [1, 2, 3, 4, 5]}})", "vectors '_V' is malformed"},
        {R"({"textures": {"_T": 5}})", "textures '_T' is malformed"},
    };
    for (const Row& r : rows) {
        TestWorld tw;
        auto m = RenderAssetFile::MaterialFromText(r.text, "M", "M.mat.json");
        ASSERT_TRUE(m) << r.text << ": the rest loads";
        EXPECT_TRUE(tw.HasLog(std::string("M.mat.json: ") + r.logged)) << r.text;
        // A refused entry leaves no trace: no property is stored, no keyword is set, and the queue
        // keeps its default of 2000.
        EXPECT_TRUE(m->properties().empty()) << r.text;
        EXPECT_EQ(m->renderQueue(), 2000) << r.text;
        EXPECT_TRUE(m->shaderKeywords().empty()) << r.text;
    }
    for (const int queue : {0, 5000}) {
        TestWorld tw;
        auto m = RenderAssetFile::MaterialFromText("{\"renderQueue\": " + std::to_string(queue) + "}", "M",
                                                   "M.mat.json");
        ASSERT_TRUE(m);
        EXPECT_EQ(m->renderQueue(), queue) << "the ends of the range are taken";
        EXPECT_EQ(tw.CountLogs(LogType::Warning), 0) << queue;
    }
    TestWorld tw;
    // Without an object at the top there are no entries to skip one by one, so this is the one
    // material text here that gives nothing.
    EXPECT_FALSE(RenderAssetFile::MaterialFromText("[1]", "M", "M.mat.json"));
    EXPECT_TRUE(tw.HasLog("M.mat.json: a material must be a JSON object"));
}

// Width and height are required and must lie between 1 and 4096: the rows take 1 and 4096 and
// refuse 0 and 4097. A missing height is reported like one out of range. Depth and format are
// optional. A value that is not known, such as depth 7, is logged and replaced by 0 or Default,
// and the texture is still made.
TEST(RenderAssetFile, ARenderTextureTakesItsSizeDepthAndFormat) {
    struct Row {
        const char* text;
        bool made;
        int width, height, depth;
        RenderTextureFormat format;
        const char* logged;  // "" for nothing
    } rows[] = {
        {R"({"width": 256, "height": 128, "depth": 16, "format": "ARGB32"})", true, 256, 128, 16,
         RenderTextureFormat::ARGB32, ""},
        {R"({"width": 4096, "height": 1})", true, 4096, 1, 0, RenderTextureFormat::Default, ""},
        {R"({"width": 8, "height": 8, "depth": 24})", true, 8, 8, 24, RenderTextureFormat::Default, ""},
        {R"({"width": 8, "height": 8, "depth": 0})", true, 8, 8, 0, RenderTextureFormat::Default, ""},
        {R"({"width": 8, "height": 8, "depth": 7})", true, 8, 8, 0, RenderTextureFormat::Default,
         "'depth' must be 0, 16 or 24"},
        {R"({"width": 8, "height": 8, "format": "RGBA9"})", true, 8, 8, 0, RenderTextureFormat::Default,
         "unknown 'format'"},
        {R"({"width": 0, "height": 8})", false, 0, 0, 0, RenderTextureFormat::Default,
         "'width' must be a whole number from 1 to 4096"},
        {R"({"width": 8, "height": 4097})", false, 0, 0, 0, RenderTextureFormat::Default,
         "'height' must be a whole number from 1 to 4096"},
        {R"({"width": 8})", false, 0, 0, 0, RenderTextureFormat::Default, "'height' must be a whole number"},
        {R"("big")", false, 0, 0, 0, RenderTextureFormat::Default, "a render texture must be a JSON object"},
    };
    for (const Row& r : rows) {
        TestWorld tw;
        auto t = RenderAssetFile::RenderTextureFromText(r.text, "Target", "T.rendertexture.json");
        ASSERT_EQ(bool(t), r.made) << r.text;
        if (*r.logged) {
            // The file name comes first in the message, so the log tells which asset to look at.
            EXPECT_TRUE(tw.HasLog(std::string("T.rendertexture.json: ") + r.logged)) << r.text;
        } else {
            // Rows that expect no message must load without a warning or an error, which also
            // shows that leaving out depth or format is allowed.
            EXPECT_EQ(tw.CountLogs(LogType::Warning) + tw.CountLogs(LogType::Error), 0) << r.text;
        }
        // Refused rows end here, since there is no texture to look into.
        if (!t) continue;
        EXPECT_EQ(t->name, "Target");
        EXPECT_EQ(t->width(), r.width) << r.text;
        EXPECT_EQ(t->height(), r.height) << r.text;
        EXPECT_EQ(t->depth, r.depth) << r.text;
        EXPECT_EQ(t->format, r.format) << r.text;
    }
}

TEST(RenderAssetFile, SceneFilesNameMaterialsAndRenderTexturesByPath) {
    TestWorld tw;
    // Both files sit below Resources, where a scene finds them by path without the ending. The
    // type that is asked for picks the ending: "Test/Red" as a material is Red.mat.json, and
    // "Test/View" as a render texture is View.rendertexture.json.
    auto folder = tw.assetsDir() / "Resources" / "Test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Red.mat.json") << R"({"color": [1, 0, 0, 1]})";
    std::ofstream(folder / "View.rendertexture.json") << R"({"width": 32, "height": 32, "depth": 16})";
    auto json = ParseJson(R"({"objects": [
        {"name": "Crate", "components": [{"type": "MeshRenderer", "sharedMaterials": ["Test/Red"]}]},
        {"name": "Eye", "components": [{"type": "Camera", "targetTexture": "Test/View"}]}]})",
                          "scene.json");
    ASSERT_TRUE(json);
    // The files have to be on disk by now, because building the scene resolves the names.
    SceneFile::Build(tw.world(), *json, "scene.json");
    auto red = Resources::Load<Material>("Test/Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(tw->Find("Crate")->GetComponent<MeshRenderer>()->sharedMaterial(), red);
    auto view = tw->Find("Eye")->GetComponent<Camera>()->targetTexture;
    ASSERT_TRUE(view);
    // The pointers must match. What a camera draws is visible elsewhere only if everything that
    // names the path holds the same texture object.
    EXPECT_EQ(view, Resources::Load<RenderTexture>("Test/View"))
        << "one texture for everything that names it";
    EXPECT_EQ(view->width(), 32);
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
}
