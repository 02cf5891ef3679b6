/*
 * Runs the JSON and XML object mappers over a handful of record types, each naming its members in
 * DataFields, the list both mappers follow. Sample() gives a Record with a value for each kind of
 * field; the tests write it, compare the exact text, or read it back and compare with operator==.
 * Smaller types cover a type's own JSON form, static members and integers too large for a float.
 * The static members outlive a test, so a test sets them before it relies on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataError.h"
#include "game/data/JsonFieldMapper.h"
#include "game/data/XmlObjectMapper.h"
#include "tests/game/data/DataTestSupport.h"

namespace mapper_test {

using game::data::DataFieldList;
using game::data::JSONInStream;
using game::data::JSONOutStream;

// The gap between 1 and 5 matters: Panic is third in the list but has the number 5, and 3 is a
// number without a name, which the bad-value test uses.
enum class Mood { Calm = 0, Afraid = 1, Panic = 5 };
// The argument is unnamed because its type alone picks the overload. The names are the exact text
// the documents hold, so a new enumerator needs an entry here before it can be written by name.
std::vector<std::pair<std::string, int>> DataEnumMembers(Mood) {
    return {{"Calm", 0}, {"Afraid", 1}, {"Panic", 5}};
}

struct Item {
    std::string name;
    int32_t count = 0;
    bool operator==(const Item&) const = default;
    static void DataFields(DataFieldList<Item>& f) {
        f.Field("name", &Item::name).Field("count", &Item::count);
    }
};

struct Record {
    int32_t i = 0;
    float f = 0;
    std::string s;
    bool b = false;
    engine::Vec2 v2;
    engine::Vec3 v3;
    // The constructor takes w first, so this is the identity rotation. It is also the one default
    // here that is visibly not all zeros, which is why the missing-field test looks at it.
    engine::Quat q = engine::Quat(1, 0, 0, 0);
    engine::Color c;
    engine::Rect r;
    Mood mood = Mood::Calm;
    Item item;
    std::vector<Item> items;
    std::vector<Mood> moods;
    std::vector<float> numbers;
    // Compares every member, so a member added to the struct and to Sample() but left out of
    // DataFields makes the round trip fail.
    bool operator==(const Record&) const = default;

    // The order of these calls is the order of the written fields; the expected texts below depend
    // on it.
    static void DataFields(DataFieldList<Record>& f) {
        f.Field("i", &Record::i).Field("f", &Record::f).Field("s", &Record::s).Field("b", &Record::b);
        f.Field("v2", &Record::v2).Field("v3", &Record::v3).Field("q", &Record::q).Field("c", &Record::c);
        f.Field("r", &Record::r).Field("mood", &Record::mood).Field("item", &Record::item);
        f.Field("items", &Record::items).Field("moods", &Record::moods).Field("numbers", &Record::numbers);
    }
};

Record Sample() {
    Record r;
    r.i = 5;
    r.f = 0.5f;
    r.s = "a";
    r.b = true;
    r.v2 = {1, -2};
    r.v3 = {1, 2, 3};
    r.q = engine::Quat(0.5f, 0.5f, 0.5f, 0.5f);
    r.c = {0.25f, 0.5f, 0.75f, 1};
    r.r = {1, 2, 3, 4};
    r.mood = Mood::Panic;
    r.item = {"key", 2};
    r.items = {{"first", 1}, {"second", 2}};
    r.moods = {Mood::Afraid, Mood::Panic};
    // 0.1f has no exact binary form and so shows the digits of each format: JSON writes
    // 0.100000001490116, XML writes 0.1.
    r.numbers = {0.1f, 2};
    return r;
}

// A record with its own JSON form.
struct Hooked {
    int32_t value = 0;
    static void DataFields(DataFieldList<Hooked>& f) { f.Field("value", &Hooked::value); }
    // The other key and the factor of ten tell this path apart from the field path: a value of 4
    // gives own 40 here, and value 4 through DataFields.
    void ToJSON(JSONOutStream& out) const { out.Content("own", value * 10); }
    static Hooked FromJSON(JSONInStream& in) {
        Hooked h;
        in.Content("own", h.value);
        h.value /= 10;
        return h;
    }
};

struct Counted {
    int32_t id = 0;
    static inline int32_t created = 0;
    // Left out of DataFields on purpose of the test: a document that names it must not change it.
    static inline int32_t unlisted = 0;
    static void DataFields(DataFieldList<Counted>& f) {
        // A static member belongs to no object, so it is handed over as a plain pointer and not as
        // a pointer to member.
        f.Field("id", &Counted::id).StaticField("created", &created);
    }
};

struct Plain {
    int32_t id = 0;
    static inline int32_t created = 0;  // not named in DataFields: never mapped
    static void DataFields(DataFieldList<Plain>& f) { f.Field("id", &Plain::id); }
};

struct Big {
    int32_t n = 0;
    static void DataFields(DataFieldList<Big>& f) { f.Field("n", &Big::n); }
};

}  // namespace mapper_test

namespace {

using namespace mapper_test;
using game::data::DataError;
using game::data::JsonFieldMapper;
using game::data::XmlObjectMapper;

// The floats are compared exactly, so each format has to write enough digits to get the same float
// back. The default Record adds the empty string and the empty lists.
TEST(ObjectMappers, ARecordRoundTripsThroughBothFormats) {
    const Record sample = Sample();
    EXPECT_EQ(JsonFieldMapper::Deserialize<Record>(JsonFieldMapper::Serialize(sample)), sample);
    EXPECT_EQ(XmlObjectMapper::Deserialize<Record>(XmlObjectMapper::Serialize(sample)), sample);
    EXPECT_EQ(JsonFieldMapper::Deserialize<Record>(JsonFieldMapper::Serialize(Record{})), Record{});
    EXPECT_EQ(XmlObjectMapper::Deserialize<Record>(XmlObjectMapper::Serialize(Record{})), Record{});
}

// The same enumeration has two forms in JSON: the single field mood is written as its name, while
// the list moods, holding Afraid and Panic, becomes [1,5].
TEST(ObjectMappers, JsonWritesFieldsInOrderWithEnumsByNameAndEnumElementsByNumber) {
    EXPECT_EQ(
        JsonFieldMapper::Serialize(Sample()),
        "{\"i\":5,\"f\":0.5,\"s\":\"a\",\"b\":true,\"v2\":[1,-2],\"v3\":[1,2,3],\"q\":[0.5,0.5,0.5,0.5],"
        "\"c\":[0.25,0.5,0.75,1],\"r\":[1,2,3,4],\"mood\":\"Panic\",\"item\":{\"name\":\"key\",\"count\":2},"
        "\"items\":[{\"name\":\"first\",\"count\":1},{\"name\":\"second\",\"count\":2}],\"moods\":[1,5],"
        "\"numbers\":[0.100000001490116,2]}");
}

// List elements are called item whatever the field's name, enumerations in a list keep their
// names, and a quaternion has its w last although its constructor takes it first.
TEST(ObjectMappers, XmlWritesOneElementPerFieldAndItemsForLists) {
    EXPECT_EQ(
        XmlObjectMapper::Serialize(Sample()),
        "<object><i>5</i><f>0.5</f><s>a</s><b>True</b><v2 x=\"1\" y=\"-2\"></v2><v3 x=\"1\" y=\"2\" z=\"3\">"
        "</v3><q x=\"0.5\" y=\"0.5\" z=\"0.5\" w=\"0.5\"></q><c r=\"0.25\" g=\"0.5\" b=\"0.75\" a=\"1\"></c>"
        "<r x=\"1\" y=\"2\" width=\"3\" height=\"4\"></r><mood>Panic</mood><item><name>key</name>"
        "<count>2</count></item><items><item><name>first</name><count>1</count></item><item>"
        "<name>second</name><count>2</count></item></items><moods><item>Afraid</item><item>Panic</item>"
        "</moods><numbers><item>0.1</item><item>2</item></numbers></object>");
}

// The unknown JSON field holds an array, so the reader has to pass over a whole nested value and
// still find s and mood after it.
TEST(ObjectMappers, AMissingFieldKeepsItsDefaultAndAnExtraOneIsIgnored) {
    Record json =
        JsonFieldMapper::Deserialize<Record>("{\"i\":7,\"extra\":[1,2],\"s\":\"x\",\"mood\":\"Afraid\"}");
    EXPECT_EQ(json.i, 7);
    EXPECT_EQ(json.s, "x");
    EXPECT_EQ(json.mood, Mood::Afraid);
    EXPECT_EQ(json.q, engine::Quat(1, 0, 0, 0));
    EXPECT_TRUE(json.items.empty());
    Record xml =
        XmlObjectMapper::Deserialize<Record>("<object><extra>1</extra><f>2.5</f><b>True</b></object>");
    EXPECT_EQ(xml.f, 2.5f);
    EXPECT_TRUE(xml.b);
    EXPECT_EQ(xml.i, 0);
    EXPECT_EQ(xml.q, engine::Quat(1, 0, 0, 0));
}

// Two kinds of failure are kept apart. A value that does not fit its field throws DataError; a
// document that is no object, or does not parse, logs one error and yields a default Record.
TEST(ObjectMappers, BadValuesRaiseAndBadDocumentsGiveDefaults) {
    EXPECT_THROW(JsonFieldMapper::Deserialize<Record>("{\"mood\":\"calm\"}"), DataError);  // exact case
    EXPECT_THROW(XmlObjectMapper::Deserialize<Record>("<object><mood>Sad</mood></object>"), DataError);
    EXPECT_THROW(JsonFieldMapper::Deserialize<Record>("{\"i\":\"five\"}"), DataError);
    EXPECT_THROW(XmlObjectMapper::Deserialize<Record>("<object><i>five</i></object>"), DataError);
    Record odd;
    odd.mood = static_cast<Mood>(3);
    EXPECT_THROW(JsonFieldMapper::Serialize(odd), DataError);
    EXPECT_THROW(XmlObjectMapper::Serialize(odd), DataError);
    // Declared only now so that the count of 2 below belongs to the two bad documents alone.
    data_test::LogCapture log;
    EXPECT_EQ(JsonFieldMapper::Deserialize<Record>("[1]"), Record{});
    EXPECT_EQ(XmlObjectMapper::Deserialize<Record>("<object>"), Record{});
    EXPECT_EQ(log.Errors(), 2);
    // An element of a list of enumerations takes any number in JSON.
    EXPECT_EQ(JsonFieldMapper::Deserialize<Record>("{\"moods\":[3]}").moods, (std::vector<Mood>{Mood(3)}));
}

TEST(ObjectMappers, JsonUsesTheHooksAndXmlTheFields) {
    Hooked h;
    h.value = 4;
    EXPECT_EQ(JsonFieldMapper::Serialize(h), "{\"own\":40}");
    // FromJSON reads own and nothing else: 70 / 10 gives 7, and the value of 1 beside it is
    // ignored.
    EXPECT_EQ(JsonFieldMapper::Deserialize<Hooked>("{\"own\":70,\"value\":1}").value, 7);
    EXPECT_EQ(XmlObjectMapper::Serialize(h), "<object><value>4</value></object>");
    // XML goes through DataFields, so 3 is stored undivided and own counts as an unknown element.
    EXPECT_EQ(XmlObjectMapper::Deserialize<Hooked>("<object><value>3</value><own>9</own></object>").value, 3);
}

TEST(ObjectMappers, StaticFieldsAreMappedOnlyWhenTheTypeNamesThem) {
    Counted::created = 12;
    Counted::unlisted = 1;
    EXPECT_EQ(JsonFieldMapper::Serialize(Counted{}), "{\"id\":0,\"created\":12}");
    // The returned object is dropped: what counts is that reading it writes through to the static
    // member.
    JsonFieldMapper::Deserialize<Counted>("{\"created\":3,\"unlisted\":9}");
    EXPECT_EQ(Counted::created, 3);
    XmlObjectMapper::Deserialize<Counted>("<object><created>4</created></object>");
    EXPECT_EQ(Counted::created, 4);
    EXPECT_EQ(Counted::unlisted, 1);

    Plain::created = 2;
    EXPECT_EQ(JsonFieldMapper::Serialize(Plain{}), "{\"id\":0}");
    JsonFieldMapper::Deserialize<Plain>("{\"id\":1,\"created\":9}");
    XmlObjectMapper::Deserialize<Plain>("<object><created>9</created></object>");
    EXPECT_EQ(Plain::created, 2);
}

TEST(ObjectMappers, LargeIntegersLosePrecisionInJsonOnly) {
    Big big;
    // 16777217 is the first whole number a float cannot hold. JSON gives back 16777216, the
    // nearest float, while XML returns the number unchanged.
    big.n = (1 << 24) + 1;
    EXPECT_EQ(JsonFieldMapper::Deserialize<Big>(JsonFieldMapper::Serialize(big)).n, 1 << 24);
    EXPECT_EQ(XmlObjectMapper::Deserialize<Big>(XmlObjectMapper::Serialize(big)).n, (1 << 24) + 1);
}

}  // namespace
