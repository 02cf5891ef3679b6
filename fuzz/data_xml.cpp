// An XML text, parsed by the data library; it must end, and what the library writes of the tree must read
// back into the same text.
#include <string>

#include "fuzz/support/FuzzTarget.h"
#include "game/data/DataError.h"
#include "game/data/LightXmlParser.h"

namespace {

using game::data::DataError;
using game::data::LightXmlParser;
using game::data::TextCharReader;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string written;
    try {
        TextCharReader reader(fuzz::Text(data, size));
        auto root = LightXmlParser().Parse(reader);
        if (!root) return 0;
        written = root->Serialize(false);
    } catch (const DataError&) {
        return 0;  // a name, text or value the writer cannot carry
    }
    TextCharReader again(written);
    auto root = LightXmlParser().Parse(again);
    if (!root) fuzz::Broken("a written tree does not parse: " + written);
    try {
        if (root->Serialize(false) != written)
            fuzz::Broken("a written tree reads back differently: " + written);
        TextCharReader indented(root->Serialize(true));
        auto back = LightXmlParser().Parse(indented);
        if (!back || back->Serialize(false) != written)
            fuzz::Broken("an indented tree reads back differently");
    } catch (const DataError& e) {
        fuzz::Broken(std::string("a written tree raises: ") + e.what());
    }
    return 0;
}
