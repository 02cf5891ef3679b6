/*
 * Builds a tree of nodes by recursive descent over one shared cursor. ParseObject and ParseArray
 * loop over their members and call ParseNode, which picks a reader by the next byte and leaves the
 * cursor just past the value, so the loops find the comma or closing bracket themselves. An error
 * that ends the parse throws MalformedJson through the nested calls, and Parse turns it into a
 * null result.
 */
#include "game/data/JsonParser.h"

#include "engine/core/Log.h"
#include "game/data/CultureFreeConvert.h"
#include "game/data/DataError.h"
#include "game/data/JsonArrayNode.h"
#include "game/data/JsonBoolValue.h"
#include "game/data/JsonNullValue.h"
#include "game/data/JsonNumberValue.h"
#include "game/data/JsonObjectValue.h"
#include "game/data/JsonStringValue.h"

namespace game::data {

namespace {

// Ends a parse that cannot go on; its message has been logged.
struct MalformedJson {};

[[noreturn]] void FailJson(const std::string& message) {
    engine::Log::Error("malformed json: " + message);
    throw MalformedJson{};
}

}  // namespace

std::shared_ptr<JsonObjectNode> JsonParser::Parse(TextCharReader& reader) {
    reader_ = &reader;
    // A failed parse leaves the count where it stopped, so each one starts afresh.
    depth_ = 0;
    if (reader.Peek() < 0) return nullptr;
    try {
        return ParseObject();
    } catch (const MalformedJson&) {
        // Half-built nodes are released by their shared pointers during unwinding. A DataError is
        // not caught here and reaches the caller.
        return nullptr;
    }
}

// Bounds the recursion: the 513th open level fails. A caller that closes its bracket must take its
// level off depth_ again.
void JsonParser::Enter() {
    if (++depth_ > kMaxDepth) FailJson("nested deeper than " + std::to_string(kMaxDepth));
}

std::shared_ptr<JsonObjectNode> JsonParser::ParseObject() {
    auto object = std::make_shared<JsonObjectNode>();
    SkipWhitespace();
    if (reader_->Peek() != '{') {
        engine::Log::Error("malformed json: no starting '{'");
        return nullptr;
    }
    Enter();
    reader_->Read();
    for (;;) {
        SkipWhitespace();
        // Leading, repeated and trailing commas are all passed over: {,"a":1,,} holds one pair.
        if (reader_->Peek() == ',') {
            while (reader_->Peek() == ',') {
                reader_->Read();
                SkipWhitespace();
            }
        }
        const int next = reader_->Peek();
        if (next < 0) FailJson("unexpected end");
        if (next == '}') break;
        std::string key = ParseKey();
        SkipWhitespace();
        reader_->Read();  // the colon
        JsonNodePtr value = ParseNode();
        object->AddPair(std::move(key), std::move(value));
    }
    reader_->Read();
    --depth_;
    return object;
}

std::string JsonParser::ParseKey() {
    SkipWhitespace();
    const int first = reader_->Peek();
    // Up to the colon or the brace, without its white space.
    const std::string_view rest = reader_->Rest();
    // Quotes are not looked at here: the first colon or brace ends the key.
    const size_t end = rest.find_first_of(":}");
    if (end == std::string_view::npos) FailJson("unexpected end");
    std::string key;
    key.reserve(end);
    for (size_t i = 0; i < end;) {
        const size_t space = TextCharReader::SpaceAt(rest.substr(i, end - i));
        // SpaceAt gives a byte length, so a multi-byte space is skipped whole: "my key" becomes
        // "mykey".
        if (space == 0) key += rest[i];
        i += std::max<size_t>(space, 1);
    }
    reader_->Advance(end);
    const char next = rest[end];
    if (next == '}') {
        if (key.empty()) return key;
        engine::Log::Error("malformed json: read '}' before reading ':'");
        throw DataError("malformed json: read '}' before reading ':'");
    }
    const auto quote = [](int c) { return c == '"' || c == '\''; };
    // The two quotes need not be the same character; the size test keeps a lone quote from
    // counting as both ends.
    if (quote(first) && key.size() >= 2 && quote(key.back())) return key.substr(1, key.size() - 2);
    return key;
}

JsonNodePtr JsonParser::ParseNode() {
    SkipWhitespace();
    const int c = reader_->Peek();
    if (c == '"' || c == '\'') return ParseString();
    if (c == '-' || CultureFreeConvert::IsDigit(c)) return ParseNumber();
    if (c == '[') return ParseArray();
    if (c == 't' || c == 'f') return ParseBool();
    if (c == 'n') {
        for (int i = 0; i < 4; ++i)
            reader_->Read();
        // A real node, unlike the nullptr at the end, so ParseArray accepts a null element.
        return std::make_shared<JsonNullValue>();
    }
    if (c == '{') return std::make_shared<JsonObjectValue>(ParseObject());
    return nullptr;
}

JsonNodePtr JsonParser::ParseString() {
    const int quote = reader_->Read();
    const std::string_view rest = reader_->Rest();
    const size_t end = rest.find(char(quote));
    if (end == std::string_view::npos) FailJson("unexpected end");
    auto value = std::make_shared<JsonStringValue>(std::string(rest.substr(0, end)));
    // Moves past the closing quote; a backslash has no special meaning and stays in the value.
    reader_->Advance(end + 1);
    return value;
}

JsonNodePtr JsonParser::ParseNumber() {
    const std::string_view rest = reader_->Rest();
    size_t end = 0;
    // Stops before the delimiter, which the calling loop must see: 12] yields 12 and leaves the
    // bracket.
    while (end < rest.size() && rest[end] != ',' && rest[end] != ']' && rest[end] != '}' &&
           TextCharReader::SpaceAt(rest.substr(end)) == 0)
        ++end;
    auto value = std::make_shared<JsonNumberValue>(CultureFreeConvert::ToDouble(rest.substr(0, end)));
    reader_->Advance(end);
    return value;
}

JsonNodePtr JsonParser::ParseBool() {
    const bool value = reader_->Peek() == 't';
    // The length follows from the first letter; the other letters are not compared.
    for (int i = value ? 4 : 5; i > 0; --i)
        reader_->Read();
    return std::make_shared<JsonBoolValue>(value);
}

JsonNodePtr JsonParser::ParseArray() {
    Enter();
    reader_->Read();
    auto array = std::make_shared<JsonArrayNode>();
    for (;;) {
        SkipWhitespace();
        const int c = reader_->Peek();
        if (c < 0) FailJson("unexpected end");
        if (c == ']') break;
        if (c == ',') {
            reader_->Read();
            continue;
        }
        JsonNodePtr value = ParseNode();
        // ParseNode consumed nothing in this case, so going on would loop on the same byte for
        // ever.
        if (!value) FailJson("unexpected '" + std::string(1, char(c)) + "' in an array");
        array->value.push_back(std::move(value));
    }
    reader_->Read();
    --depth_;
    return array;
}

}  // namespace game::data
