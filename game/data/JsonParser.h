#pragma once
#include <memory>
#include <string>

#include "game/data/JsonNode.h"
#include "game/data/JsonObjectNode.h"
#include "game/data/TextCharReader.h"

namespace game::data {

// A lenient reader of the library's compact JSON: keys quoted, in apostrophes or bare (white space in a key
// is dropped), strings in either quote with no escapes, optional commas, booleans by their first letter.
// The top level must be an object. A malformed text is logged and gives no document, except that a key that
// runs into '}' and a number that does not convert raise a DataError.
class JsonParser {
  public:
    static constexpr int kMaxDepth = 512;  // nested objects and arrays

    // The top-level object, or null (an empty text gives null without a log).
    std::shared_ptr<JsonObjectNode> Parse(TextCharReader& reader);

  private:
    std::shared_ptr<JsonObjectNode> ParseObject();
    JsonNodePtr ParseNode();
    JsonNodePtr ParseArray();
    JsonNodePtr ParseString();
    JsonNodePtr ParseNumber();
    JsonNodePtr ParseBool();
    std::string ParseKey();
    void SkipWhitespace() { reader_->SkipWhitespace(); }
    void Enter();

    TextCharReader* reader_ = nullptr;
    int depth_ = 0;
};

}  // namespace game::data
