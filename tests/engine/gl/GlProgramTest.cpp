/*
 * Builds GL programs from a single source text that holds both stages, then checks the attribute
 * slots of a good one and the error text of bad ones.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/gl/GlDevice.h"
#include "engine/gl/GlProgram.h"

namespace {

// One source for both stages; VERTEX and FRAGMENT pick the part.
const char* kGood =
    "#ifdef VERTEX\n"
    "in vec3 position; in vec3 normal; in vec2 uv; out vec3 n;\n"
    "void main() { n = normal + vec3(uv, 0.0); gl_Position = vec4(position, 1.0); }\n"
    "#else\n"
    "in vec3 n; out vec4 color;\n"
    "void main() { color = vec4(n, 1.0); }\n"
    "#endif\n";

// GL calls need a current context, so the device is opened before each test. A failed assertion in
// SetUp keeps the test body from running.
struct GlProgramTest : ::testing::Test {
    void SetUp() override {
        std::string error;
        ASSERT_NE(engine::gl::GlDevice::Open(error), nullptr) << error;
    }
};

}  // namespace

TEST_F(GlProgramTest, BindsTheMeshAttributesToTheirFixedSlots) {
    engine::gl::GlProgram p;
    std::string error;
    ASSERT_TRUE(p.Build(kGood, "", error)) << error;
    // GL reports -1 for an attribute the linker removed as unused, which is why the good source
    // uses all three in its output.
    EXPECT_EQ(glGetAttribLocation(p.id(), "position"), 0);
    EXPECT_EQ(glGetAttribLocation(p.id(), "normal"), 1);
    EXPECT_EQ(glGetAttribLocation(p.id(), "uv"), 2);
}

TEST_F(GlProgramTest, AFailedPartOrLinkIsReportedWithItsStageAndSourceLine) {
    struct Case {
        const char* what;
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"vertex part",
         "#ifdef VERTEX\nvoid main() { nonsense; }\n#else\nout vec4 c; void main() { c = vec4(1); "
         "}\n#endif\n",
         "vertex part: 0:2("},
        {"fragment part",
         "#ifdef VERTEX\nvoid main() { gl_Position = vec4(0); }\n#else\nvoid main() { nonsense; }\n#endif\n",
         "fragment part: 0:4("},
        {"link", "#ifdef VERTEX\nvoid main() { gl_Position = vec4(0); }\n#else\nvoid unused() {}\n#endif\n",
         "link: "},
    };
    for (const Case& c : cases) {
        engine::gl::GlProgram p;
        std::string error;
        EXPECT_FALSE(p.Build(c.source, "", error)) << c.what;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << ": " << error;
    }
}
