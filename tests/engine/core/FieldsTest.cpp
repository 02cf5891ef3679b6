/*
 * Checks the type tables built from Reflect and two users of them: CopyValue, which can remap
 * handles, and ReadValue, which fills a struct from JSON. Route holds a list of Stop and Stop
 * holds a handle, so nested types are covered as well.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Fields.h"
#include "engine/io/JsonFields.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Stop {
    int32_t wait = 0;
    Ref<SceneObject> at;
    static void Reflect(FieldList<Stop>& f) { f.Field("wait", &Stop::wait).Field("at", &Stop::at); }
};

struct Route {
    std::string name;
    std::vector<Stop> stops;
    uint8_t level = 0;
    // The order of these calls is the order of fields(); the table test expects stops at index 1.
    static void Reflect(FieldList<Route>& f) {
        f.Field("name", &Route::name).Field("stops", &Route::stops).Field("level", &Route::level);
    }
};

}  // namespace

TEST(Fields, TablesDescribeKindsWithoutAFormat) {
    const ValueType& route = ValueTypeOf<Route>();
    EXPECT_EQ(route.kind, ValueKind::Struct);
    // Route has no handle of its own; the flag comes up from Stop through the list.
    EXPECT_TRUE(route.holdsHandles);
    ASSERT_EQ(route.fields().size(), 3u);
    EXPECT_EQ(route.fields()[1].type->kind, ValueKind::List);
    // Compared by address, so each type must have a single table.
    EXPECT_EQ(route.fields()[1].type->element, &ValueTypeOf<Stop>());
    EXPECT_FALSE(ValueTypeOf<std::vector<float>>().holdsHandles);
    EXPECT_EQ(ValueTypeOf<Quat>().kind, ValueKind::Quat);
}

TEST(Fields, ACopyRemapsHandlesAndResizesLists) {
    TestWorld tw;
    auto& a = tw->Create("a");
    auto& b = tw->Create("b");
    Route from{"r", {{1, &a}, {2, &b}}, 3};
    Route to{"old", {{9, nullptr}}, 0};
    CopyContext cc;
    // Called on the handles being copied: a turns into b and others pass through, so both stops
    // end up at b.
    cc.remap = [&](Object* o) -> Object* { return o == &a ? &b : o; };
    CopyValue(ValueTypeOf<Route>(), &to, &from, cc);
    EXPECT_EQ(to.name, "r");
    EXPECT_EQ(to.level, 3);
    ASSERT_EQ(to.stops.size(), 2u);
    EXPECT_EQ(to.stops[0].wait, 1);
    EXPECT_EQ(to.stops[0].at.get(), &b);
    EXPECT_EQ(to.stops[1].at.get(), &b);
}

// Numbers out of an integer field's range are clamped, not wrapped or undefined.
TEST(Fields, JsonNumbersOutOfAnIntegersRangeAreClamped) {
    struct Case {
        const char* json;
        int32_t wait;
        uint8_t level;
    } cases[] = {
        {R"({"stops": [{"wait": 1e30}], "level": 300.5})", std::numeric_limits<int32_t>::max(), 255},
        {R"({"stops": [{"wait": -1e30}], "level": -4.5})", std::numeric_limits<int32_t>::min(), 0},
        {R"({"stops": [{"wait": 5000000000}], "level": 300})", std::numeric_limits<int32_t>::max(), 255},
        {R"({"stops": [{"wait": -5000000000}], "level": -1})", std::numeric_limits<int32_t>::min(), 0},
        {R"({"stops": [{"wait": 7.9}], "level": 2})", 7, 2},
    };
    // Values beyond the range stop at its ends, as 300.5 does at 255 for level. A value inside it
    // loses its fraction, 7.9 becoming 7. Neither is reported in ctx.problems.
    for (const Case& c : cases) {
        Route r;
        ReadContext ctx;
        ReadValue(Json::parse(c.json), r, ctx);
        EXPECT_TRUE(ctx.problems.empty()) << c.json;
        ASSERT_EQ(r.stops.size(), 1u) << c.json;
        EXPECT_EQ(r.stops[0].wait, c.wait) << c.json;
        EXPECT_EQ(r.level, c.level) << c.json;
    }
}
