/*
 * Checks the chained stream interface over the JSON nodes. JSONInStream and JSONOutStream both
 * keep a current object: Begin and List move into a child, End moves back out, and Content reads
 * or writes one entry by key or position. Reads into numbers, flags and vectors raise a DataError
 * when the entry does not fit, while reads into optional text give nothing instead. The last test
 * writes a document with one stream and reads it back with the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/DataError.h"
#include "game/data/JSONInStream.h"
#include "game/data/JSONOutStream.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using namespace game::data;
using data_test::LogCapture;
using engine::Color;
using engine::Quat;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

const char* kDoc = "{\"a\":1,\"b\":2,\"c\":{\"d\":3}}";

TEST(JSONInStream, ReadsChainedAndComesBackFromAnObject) {
    JSONInStream in(kDoc);
    int a = 0, b = 0, d = 0;
    in.Content("a", a).Content("b", b).Begin("c").Content("d", d).End();
    // Each value has its own decimal place, so one sum checks all three: 1 + 20 + 300.
    EXPECT_EQ(a + b * 10 + d * 100, 321);
    JsonObjectNode* top = in.current();
    // At the top there is nothing to leave, so a surplus End keeps the current object.
    in.End();
    EXPECT_EQ(in.current(), top);
    int again = 0;
    // Positions count from zero, so 1 is the pair b.
    in.Content(1, again);  // by position
    EXPECT_EQ(again, 2);
    // Entering a child links it to the object it came from, which the parser had left unset.
    in.Begin(2);
    EXPECT_EQ(in.current()->parent, top);
}

TEST(JSONInStream, NumbersNarrowAndTruncate) {
    JSONInStream in("{\"p\":2.9,\"n\":-2.9,\"big\":1e20,\"small\":-1e20,\"f\":0.1}");
    int p = 0, n = 0, big = 0, small = 0;
    float f = 0;
    // Fractions are cut off towards zero, so -2.9 gives -2, and values beyond the int range clamp
    // to its ends.
    in.Content("p", p).Content("n", n).Content("big", big).Content("small", small).Content("f", f);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(big, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(small, -2147483647 - 1);
    EXPECT_EQ(f, 0.1f);
}

TEST(JSONInStream, TypedReadsFailOnAMissingKeyOrAnotherKind) {
    // The array v holds a text where a number is needed, w has one element too many for a Vec3,
    // and e is a pair whose value could not be parsed. The null in z is refused for an int,
    // although vectors accept null.
    JSONInStream in(
        "{\"s\":\"x\",\"n\":1,\"b\":true,\"z\":null,\"v\":[1,\"a\"],\"w\":[1,2,3,4],\"e\":x\"f\":1}");
    int i = 0;
    float f = 0;
    bool b = false;
    Vec3 v;
    EXPECT_THROW(in.Content("missing", i), DataError);
    EXPECT_THROW(in.Content("s", i), DataError);
    EXPECT_THROW(in.Content("b", f), DataError);
    EXPECT_THROW(in.Content("n", b), DataError);
    EXPECT_THROW(in.Content("z", i), DataError);
    EXPECT_THROW(in.Content("v", v), DataError);
    EXPECT_THROW(in.Content("w", v), DataError);
    EXPECT_THROW(in.Content("n", v), DataError);
    EXPECT_THROW(in.Begin("n"), DataError);
    EXPECT_THROW(in.Begin(99), DataError);
    EXPECT_THROW(in.List("s", [](int, JSONInStream&) {}), DataError);
    EXPECT_THROW(in.Content("e", i), DataError);  // a value the parser could not read
}

TEST(JSONInStream, TextReadsGiveNothingForAMissingKeyOrAnotherKind) {
    JSONInStream in("{\"s\":\"x\",\"n\":1}");
    LogCapture log;
    std::optional<std::string> s;
    in.Content("s", s);
    EXPECT_EQ(s, "x");
    // The target is reset, not left as it was: s held x before this call.
    in.Content("missing", s);
    EXPECT_FALSE(s);
    s = "kept?";
    in.Content("n", s);
    EXPECT_FALSE(s);
    EXPECT_TRUE(log.lines.empty());
    // A position outside the object raises even for text, where a missing key does not.
    EXPECT_THROW(in.Content(5, s), DataError);
    EXPECT_TRUE(log.Has("Error JSONInStream 5 position 5 is outside an object of 2 pairs"));
}

TEST(JSONInStream, AStreamWithoutADocumentFailsEveryRead) {
    LogCapture log;
    // Construction does not raise for a text that is no object. It leaves current null, and the
    // failure shows at the first read, including text reads that would otherwise give nothing.
    JSONInStream in("[1,2]");
    EXPECT_EQ(in.current(), nullptr);
    std::optional<std::string> s;
    int i = 0;
    EXPECT_THROW(in.Content("a", i), DataError);
    EXPECT_THROW(in.Content("a", s), DataError);
    EXPECT_TRUE(log.Has("Error JSONInStream a"));
    EXPECT_FALSE(in.Has("a"));
    in.End();  // nothing to leave
}

TEST(JSONInStream, ValueTypesReadFromArraysAndNull) {
    JSONInStream in(
        "{\"v2\":[1,2],\"v3\":[1,2],\"q\":[0,0,0.5,1],\"c\":[1,0.5,0,1],\"r\":[1,2,3,4],"
        "\"n2\":null,\"n3\":null,\"nq\":null,\"nc\":null,\"nr\":null}");
    // Several targets start with values other than the expected ones, so a read of null that left
    // them alone would be noticed.
    Vec2 v2, n2{9, 9};
    Vec3 v3, n3{9, 9, 9};
    Quat q, nq(0, 1, 0, 0);
    Color c, nc;
    Rect r, nr{9, 9, 9, 9};
    in.Content("v2", v2).Content("v3", v3).Content("q", q).Content("c", c).Content("r", r);
    in.Content("n2", n2).Content("n3", n3).Content("nq", nq).Content("nc", nc).Content("nr", nr);
    EXPECT_EQ(v2, Vec2(1, 2));
    // The array has two elements, and the missing z reads as 0.
    EXPECT_EQ(v3, Vec3(1, 2, 0));
    // The array order is x, y, z, w, while the constructor takes w first.
    EXPECT_EQ(q, Quat(1, 0, 0, 0.5f));
    EXPECT_EQ(c, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(r, Rect(1, 2, 3, 4));
    EXPECT_EQ(n2, Vec2(0, 0));
    EXPECT_EQ(n3, Vec3(0, 0, 0));
    // Null gives a type's neutral value, which is the identity for a rotation and opaque white for
    // a colour, not all zeros.
    EXPECT_EQ(nq, Quat(1, 0, 0, 0));
    EXPECT_EQ(nc, Color(1, 1, 1, 1));
    EXPECT_EQ(nr, Rect());
}

TEST(JSONInStream, ListWalksElementsEnteringObjects) {
    JSONInStream in("{\"objs\":[{\"x\":1},{\"x\":2}],\"nums\":[5,6],\"mixed\":[{\"x\":3},7]}");
    std::vector<int> seen;
    // An element that is an object has been entered before the callback runs, so its keys are read
    // directly. The index is folded into the result: element 1 with x = 2 gives 102.
    in.List("objs", [&](int index, JSONInStream& e) {
        int x = 0;
        e.Content("x", x);
        seen.push_back(index * 100 + x);
    });
    in.List("nums", [&](int index, JSONInStream& e) {
        float v = 0;
        // A plain element is read without a key.
        e.Content(v);
        seen.push_back(index * 100 + int(v));
    });
    // The list itself is chosen by position here. Its second element, 7, is read at position 0
    // although its index is 1, because a plain element stands alone in the stream.
    in.List(2, [&](int index, JSONInStream& e) {
        int v = 0;
        if (index == 0)
            e.Content("x", v);
        else
            e.Content(0, v);
        seen.push_back(v);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 102, 5, 106, 3, 7}));
}

// A written null counts as a value, but a pair left empty by the parser does not.
TEST(JSONInStream, HasSeesNullButNotAnEmptyPair) {
    JSONInStream in("{\"z\":null,\"e\":x\"k\":1}");
    EXPECT_TRUE(in.Has("z"));
    EXPECT_FALSE(in.Has("e"));
    EXPECT_FALSE(in.Has("missing"));
}

TEST(JSONOutStream, WritesChainedObjectsAndArrays) {
    JSONOutStream out;
    EXPECT_EQ(out.Serialize(), "{}");
    out.End();  // at the root: nothing
    out.Content("a", 1).Content("b", 2).Begin("c").Content("d", 3).End();
    EXPECT_EQ(out.Serialize(), "{\"a\":1,\"b\":2,\"c\":{\"d\":3}}");

    JSONOutStream list;
    list.Content("before", true).List("items").Content(0, 1).Content(1, 2);
    // While a list is open its elements are collected in an object keyed by position, and
    // Serialize writes that current object. End turns it into an array under its own key.
    EXPECT_EQ(list.Serialize(), "{\"0\":1,\"1\":2}");  // still open: the collecting object
    list.End().Content("after", "x");
    EXPECT_EQ(list.Serialize(), "{\"before\":true,\"items\":[1,2],\"after\":\"x\"}");

    JSONOutStream nested;
    // Inside a list the numbers are element positions. The three End calls in a row close inner,
    // the second row and rows, in that order.
    nested.List("rows")
        .Begin(0)
        .Content("x", 1)
        .End()
        .Begin(1)
        .List("inner")
        .Content(0, false)
        .End()
        .End()
        .End();
    EXPECT_EQ(nested.Serialize(), "{\"rows\":[{\"x\":1},{\"inner\":[false]}]}");

    JSONOutStream bare;
    // An object begun without a key is the root's only, unnamed pair, so it is written without an
    // outer pair of braces.
    bare.Begin().Content("k", "v").End();
    EXPECT_EQ(bare.Serialize(), "{\"k\":\"v\"}");
}

TEST(JSONOutStream, ValueTypesAreArraysAndNumbersSinglePrecision) {
    JSONOutStream out;
    // Numbers pass through float, ints included: 16777217 is 2^24 + 1, which a float cannot hold,
    // so 16777216 is written. The rotation puts w last, so the identity becomes [0,0,0,1].
    out.Content("p", Vec3(1, 2, 3))
        .Content("c", Color(1, 0.5f, 0, 1))
        .Content("v", Vec2(-1, 0.25f))
        .Content("q", Quat(1, 0, 0, 0))
        .Content("r", Rect(1, 2, 3, 4))
        .Content("f", 0.1f)
        .Content("big", 16777217);
    EXPECT_EQ(out.Serialize(),
              "{\"p\":[1,2,3],\"c\":[1,0.5,0,1],\"v\":[-1,0.25],\"q\":[0,0,0,1],\"r\":[1,2,3,4],"
              "\"f\":0.100000001490116,\"big\":16777216}");
}

TEST(JsonStreams, EveryValueKindRoundTrips) {
    JSONOutStream out;
    // The floats can be compared exactly after the trip because fifteen digits are more than the
    // nine that identify a float. The key holding a double quote checks that the reader accepts
    // the single quotes the writer then chooses.
    out.Content("i", -7)
        .Content("f", 0.3f)
        .Content("huge", 3e38f)
        .Content("tiny", 1e-30f)
        .Content("b", true)
        .Content("s", "it's \\ fine")
        .Content("q\"s", "say \"hi\"")
        .Content("v2", Vec2(1.5f, -2))
        .Content("v3", Vec3(0.1f, 0.2f, 0.3f))
        .Content("qu", Quat(0.5f, 0.5f, 0.5f, 0.5f))
        .Content("c", Color(0.2f, 0.4f, 0.6f, 0.8f))
        .Content("r", Rect(-1, -2, 30, 40))
        .Begin("o")
        .Content("inner", false)
        .End()
        .List("l")
        .Content(0, 1)
        .Begin(1)
        .Content("x", 2)
        .End()
        .End();
    const std::string text = out.Serialize();
    JSONInStream in(text);
    int i = 0;
    float f = 0, huge = 0, tiny = 0;
    // Starts as true because the stored value is false, so a read that did nothing would fail.
    bool b = false, inner = true;
    std::optional<std::string> s, qs;
    Vec2 v2;
    Vec3 v3;
    Quat qu;
    Color c;
    Rect r;
    in.Content("i", i).Content("f", f).Content("huge", huge).Content("tiny", tiny).Content("b", b);
    in.Content("s", s).Content("q\"s", qs).Content("v2", v2).Content("v3", v3).Content("qu", qu);
    in.Content("c", c).Content("r", r).Begin("o").Content("inner", inner).End();
    std::vector<int> list;
    in.List("l", [&](int index, JSONInStream& e) {
        int v = 0;
        // Both branches name Key because a conditional needs one common type and the two keys are
        // an int and a text. Element 0 is a plain number, element 1 an object with x.
        e.Content(index == 0 ? JSONInStream::Key{0} : JSONInStream::Key{"x"}, v);
        list.push_back(v);
    });
    EXPECT_EQ(i, -7);
    EXPECT_EQ(f, 0.3f);
    EXPECT_EQ(huge, 3e38f);
    EXPECT_EQ(tiny, 1e-30f);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "it's \\ fine");
    EXPECT_EQ(qs, "say \"hi\"");
    EXPECT_EQ(v2, Vec2(1.5f, -2));
    EXPECT_EQ(v3, Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(qu, Quat(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(c, Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(r, Rect(-1, -2, 30, 40));
    EXPECT_FALSE(inner);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

}  // namespace
