/*
 * Writes small assets of several types below a test world's Resources folder and loads them back
 * by path and type. The sound and image files are built in memory by two helpers, so their exact
 * size, rate and pixels are known to the checks. Good files must give the right values and come
 * from the cache when asked for again, while broken ones must give nothing and leave a message
 * that names the problem. The last test sets texture pixels in code, without any file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/texture/Texture2D.h"
#include "support/TestWorld.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Owns the test world, so each instance starts with its own Resources folder and log. Write
// creates the folders in between and uses binary mode, so that bytes of a sound or an image are
// stored unchanged.
struct ShippedResources {
    TestWorld tw;
    void Write(const std::string& rel, const std::string& bytes) {
        fs::path p = tw.assetsDir() / "Resources" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

// Builds a silent PCM file. Wav(2, 22050, 16, 11025) has 11025 * 2 * 16 / 8 = 44100 bytes of
// samples at 88200 bytes a second, which makes half a second.
std::string Wav(int channels, int frequency, int bits, int frames) {
    // WAVE numbers are little-endian. Taking them apart byte by byte gives that order whatever the
    // machine uses.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    uint32_t data = static_cast<uint32_t>(frames * channels * bits / 8);
    // The RIFF size leaves out its own first 8 bytes. The 36 is made of 4 for "WAVE", 24 for the
    // format chunk and 8 for the header of the data chunk.
    std::string s = "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(channels) +
                    u32(frequency) + u32(frequency * channels * bits / 8) + u16(channels * bits / 8) +
                    u16(bits) + "data" + u32(data);
    return s + std::string(data, '\0');
}

// Builds a transparent image whose first pixel, the top left one, is opaque red. A single marked
// corner is enough to tell whether loading turns the rows upside down.
std::string Png(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    rgba[0] = 255;  // top-left red
    rgba[3] = 255;
    std::string out;
    // The encoder hands its output to a callback. The bytes are appended, so the result is right
    // however many pieces they arrive in.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

}  // namespace

TEST(Resources, MissingOrEscapingAssetsLogAndGiveNothing) {
    ShippedResources s;
    // The two paths fail for different reasons. This one is well formed but has no file, while the
    // one below climbs out of the Resources folder and is refused with a message of its own.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/nothing"), nullptr);
    EXPECT_TRUE(s.tw.HasLog("no TextAsset at 'Data/nothing'"));
    EXPECT_EQ(Resources::Load<TextAsset>("../scenes/build"), nullptr);
    EXPECT_TRUE(s.tw.HasLog("is not a path inside the Resources folder"));
}

TEST(Resources, LoadsEachAssetTypeFromItsFile) {
    ShippedResources s;
    s.Write("Data/achievements.json", R"({"list": []})");
    s.Write(
        "Anim/door_open.anim.json",
        R"({"length": 1.5, "wrapMode": "Once", "events": [{"time": 1.0, "function": "Opened", "int": 2}]})");
    s.Write("Sounds/creak.wav", Wav(2, 22050, 16, 11025));
    // There is no sound file called "scream". It exists only as an entry in this list, which
    // supplies the length, channels and frequency of the clip.
    s.Write("Sounds/sounds.json", R"({"scream": {"length": 2.5, "channels": 1, "frequency": 48000}})");
    s.Write("HUD/key.png", Png(4, 2));

    auto text = Resources::Load<TextAsset>("Data/achievements");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({"list": []})");
    EXPECT_EQ(text->name, "achievements");

    auto clip = Resources::Load<AnimationClip>("Anim/door_open");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "door_open");
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->wrapMode, WrapMode::Once);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].functionName, "Opened");
    // The event's "int" entry arrives as a std::any that must hold exactly an int, because
    // any_cast throws for any other type.
    EXPECT_EQ(std::any_cast<int>(clip->events()[0].argument), 2);

    auto wav = Resources::Load<AudioClip>("Sounds/creak");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels(), 2);
    EXPECT_EQ(wav->frequency(), 22050);
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
    auto listed = Resources::Load<AudioClip>("Sounds/scream");
    ASSERT_TRUE(listed);
    EXPECT_FLOAT_EQ(listed->length(), 2.5f);
    EXPECT_EQ(listed->frequency(), 48000);

    auto tex = Resources::Load<Texture2D>("HUD/key");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->GetPixel(0, 1), Color(1, 0, 0, 1));    // the file's top row is row 1
    EXPECT_EQ(Resources::Load<Texture>("HUD/key"), tex);  // cached, and found as the base type

    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/creak"), wav);
    // Before this call the same path gives the clip already loaded. Afterwards the path is loaded
    // anew and gives a different clip object.
    Resources::UnloadUnusedAssets();
    EXPECT_NE(Resources::Load<AudioClip>("Sounds/creak"), wav);
    EXPECT_EQ(s.tw.CountLogs(LogType::Error), 0);
}

TEST(Resources, MalformedFilesLogAndGiveNothing) {
    struct Case {
        std::string file;
        std::string bytes;
        // Returns true when loading gave nothing. Load takes the asset type as a template
        // argument, so each case wraps its own call.
        std::function<bool()> load;
        std::string message;
    };
    // The last case is valid JSON and does have an "objects" array, but an empty one is refused as
    // well.
    const Case cases[] = {
        {"a.anim.json", "{ not json", [] { return !Resources::Load<AnimationClip>("a"); },
         "Resources/a.anim.json: not valid JSON"},
        {"b.wav", "RIFF....WAVEjunk", [] { return !Resources::Load<AudioClip>("b"); },
         "Resources/b.wav: WAVE file without"},
        {"c.png", "PNG? no", [] { return !Resources::Load<Texture2D>("c"); },
         "Resources/c.png: not a readable PNG"},
        {"d.object.json", R"({"objects": []})", [] { return !Resources::Load<ObjectTemplate>("d"); },
         "needs an 'objects' array"},
    };
    for (const auto& c : cases) {
        ShippedResources s;
        s.Write(c.file, c.bytes);
        EXPECT_TRUE(c.load()) << c.file;
        EXPECT_TRUE(s.tw.HasLog(c.message)) << c.file;
    }
}

// The clip loads in spite of its bad fields. The length falls back to 0, so the event at time 9
// lies past the end and is moved to 0. The second event has no function name and is dropped.
// Messages count events from 0, which makes it event 1.
TEST(Resources, ClipFieldsOutOfRangeAreDefaultedWithAWarning) {
    ShippedResources s;
    s.Write(
        "bad.anim.json",
        R"({"length": "long", "wrapMode": "Sometimes", "events": [{"time": 9, "function": "Late"}, {"time": 1}]})");
    auto clip = Resources::Load<AnimationClip>("bad");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.f);
    EXPECT_EQ(clip->wrapMode, WrapMode::Default);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_FLOAT_EQ(clip->events()[0].time, 0.f);
    EXPECT_TRUE(s.tw.HasLog("unknown 'wrapMode'"));
    EXPECT_TRUE(s.tw.HasLog("event 1 needs a 'time' number and a 'function' name"));
}

TEST(Texture2D, PixelsSetInCode) {
    Texture2D t(2, 2);
    EXPECT_EQ(t.GetPixel(1, 1), Color(0, 0, 0, 0));
    t.SetPixels(std::vector<Color>(4, Color(1, 1, 1, 1)));
    t.SetPixel(1, 0, Color(0, 0.5f, 1, 1));
    t.Apply();
    // The version goes up with Apply and not with each change: two changes and one Apply give 1.
    EXPECT_EQ(t.version(), 1);
    EXPECT_EQ(t.GetPixel(0, 0), Color(1, 1, 1, 1));
    // Channels are kept with limited precision, so 0.5 may come back as a neighbouring step of
    // 1/255.
    EXPECT_NEAR(t.GetPixel(1, 0).g, 0.5f, 1.f / 255);
    EXPECT_EQ(t.GetPixel(5, -3), t.GetPixel(1, 0));  // clamped
}
