#pragma once
#include <expat.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "fuzz/support/FuzzTarget.h"

namespace fuzz {

// Empty when the text is a well-formed XML 1.0 document, else the strict reader's complaint.
inline std::string StrictXmlError(const std::string& text) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    std::string error;
    if (XML_Parse(parser, text.data(), int(text.size()), XML_TRUE) == XML_STATUS_ERROR)
        error = XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    return error;
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The world of the stores, kept for the whole run.
inline engine::World& StoreWorld() {
    static std::unique_ptr<engine::World> world = [] {
        Setup();
        return std::make_unique<engine::World>();
    }();
    return *world;
}

// One object of that world carrying the store S.
template <class S>
S& Store() {
    static S* store = &StoreWorld().Create("Stores").AddComponent<S>();
    return *store;
}

// Runs a frame now and then, so that the routines the stores start come to their end.
inline void StepNow() {
    static int calls = 0;
    if (++calls % 64 == 0) StoreWorld().Step(0.02f);
}

// The list file a store writes must be strict, ASCII XML, and read back into the same file text.
template <class Load, class TextOf>
void CheckRoundTrip(const std::string& path, Load load, TextOf textOf) {
    std::string first = textOf();
    for (unsigned char c : first)
        if (c >= 0x80) Broken("a list file holds a byte outside ASCII");
    if (std::string e = StrictXmlError(first); !e.empty()) Broken("a list file is not XML 1.0: " + e);
    WriteFile(path, first);
    load();
    if (textOf() != first) Broken("a list file reads back into another text");
}

}  // namespace fuzz

namespace fuzz {

// The store reads the input as its list file; what it writes must then read back the same.
template <class S>
int RoundTripList(const uint8_t* data, size_t size, void (S::*load)(), std::string (S::*text)() const) {
    S& store = Store<S>();
    const std::string path = S::FilePath();
    WriteFile(path, Text(data, size));
    (store.*load)();
    CheckRoundTrip(
        path, [&] { (store.*load)(); }, [&] { return (store.*text)(); });
    return 0;
}

}  // namespace fuzz
