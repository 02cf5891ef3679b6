/*
 * Runs a round trip through the XML streams when the component starts. Start builds the text with
 * XMLOutStream, reads it with XMLInStream into a vector of entries, and only then logs both, so an
 * exception while reading skips both of its log lines.
 */
#include "game/data/XMLExamples.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/data/ExampleEntry.h"
#include "game/data/XMLInStream.h"
#include "game/data/XMLOutStream.h"

namespace game {
using data::XMLExamples;
REGISTER_COMPONENT(XMLExamples, );
}  // namespace game

namespace game::data {

void XMLExamples::Start() {
    XMLOutStream out;
    out.Begin("book").Content("version", 1);
    out.Begin("entry").Content("name", "Mike").Content("age", 24);
    out.Attribute("already-met", true).Attribute("married", true).End();
    // This entry has no married attribute; OptionalAttribute below then keeps the value e was
    // created with.
    out.Begin("entry").Content("name", "John").Content("age", 32);
    out.Attribute("already-met", false).End();
    out.End();
    const std::string text = out.Serialize();

    XMLInStream in(text);
    int32_t version = 0;
    // The stream already stands on the root, book, so no Begin is needed.
    in.Content("version", version);
    std::vector<ExampleEntry> entries;
    in.List("entry", [&](XMLInStream& entry) {
        ExampleEntry e;
        entry.Content("name", e.name).Content("age", e.age);
        entry.Attribute("already-met", e.alreadyMet).OptionalAttribute("married", e.married);
        entries.push_back(e);
    });

    engine::Log::Info("SERIALIZED XML STRING: " + text);
    std::string read = "XML DESERIALIZATION of " + std::to_string(entries.size()) + " entries: ";
    for (const ExampleEntry& e : entries)
        read += e.ToString() + " ";
    engine::Log::Info(read);
}

}  // namespace game::data
