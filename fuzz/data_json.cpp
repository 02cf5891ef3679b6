// A JSON text, parsed by the data library; it must end, and what the library writes of the document must
// read back into the same text.
#include <string>

#include "fuzz/support/FuzzTarget.h"
#include "game/data/DataError.h"
#include "game/data/JsonParser.h"

namespace {

using game::data::DataError;
using game::data::JsonParser;
using game::data::TextCharReader;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string written;
    try {
        TextCharReader reader(fuzz::Text(data, size));
        auto doc = JsonParser().Parse(reader);
        if (!doc) return 0;
        written = doc->Serialize();
    } catch (const DataError&) {
        return 0;  // a key into '}', a number that does not convert, a text with both quotes
    }
    if (written.empty() || written[0] != '{') return 0;  // a lone unnamed value is written bare
    try {
        TextCharReader again(written);
        auto doc = JsonParser().Parse(again);
        if (!doc) fuzz::Broken("a written document does not parse: " + written);
        if (doc->Serialize() != written)
            fuzz::Broken("a written document reads back differently: " + written);
    } catch (const DataError& e) {
        fuzz::Broken(std::string("a written document raises: ") + e.what() + ": " + written);
    }
    return 0;
}
