// The data library's JSON parser and writer against nlohmann-json, and its XML parser against pugixml, each
// on the same document of about a megabyte of the library's own text. Each benchmark times both in every
// iteration; "ratio" is our time over the peer's (aim <= 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "game/data/JSONOutStream.h"
#include "game/data/JsonParser.h"
#include "game/data/LightXmlParser.h"
#include "game/data/XMLOutStream.h"

namespace {

using Clock = std::chrono::steady_clock;

// Records of every value kind, about a megabyte of text.
const std::string& JsonDocument() {
    // Built on the first call and then shared, so the parse and write benchmarks work on identical
    // text. Both ask for it before their timed loop, which keeps the building out of the figures.
    static const std::string text = [] {
        game::data::JSONOutStream out;
        out.Content("version", 3).List("records");
        for (int i = 0; i < 9000; ++i) {
            // The first End closes the tags list and the second the record; the records list stays
            // open until the End after the loop. The factors 0.25 and 0.125 give floats without
            // rounding: record 3 has weight 0.75, z -0.375 and solved true.
            out.Begin(i)
                .Content("id", i)
                .Content("name", "area_floor_room_entity_" + std::to_string(i))
                .Content("solved", i % 3 == 0)
                .Content("weight", 0.25f * float(i))
                .Content("position", engine::Vec3(float(i), 1.5f, -0.125f * float(i)))
                .List("tags")
                .Content(0, "a")
                .Content(1, "b")
                .End()
                .End();
        }
        out.End();
        return out.Serialize();
    }();
    return text;
}

// Takes the totals over all iterations, so the ratio is one of sums and not a mean of ratios: 30
// ms against 40 ms gives 0.75. A peer time of zero gives 0 instead of a division by zero.
void Ratio(benchmark::State& state, Clock::duration ours, Clock::duration peer, size_t bytes) {
    state.counters["ratio"] =
        peer.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(peer.count()) : 0.0;
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_JsonParseRatio(benchmark::State& state) {
    const std::string& text = JsonDocument();
    Clock::duration ours{}, peer{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The reader is made anew in each iteration because parsing consumes it, and making it
        // counts towards our time.
        game::data::TextCharReader reader(text);
        auto doc = game::data::JsonParser().Parse(reader);
        benchmark::DoNotOptimize(doc.get());
        // One clock reading ends our span and starts the peer's. Both documents are freed at the
        // end of the loop body, after t2, so freeing them counts for neither side.
        auto t1 = Clock::now();
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json.size());
        auto t2 = Clock::now();
        ours += t1 - t0;
        peer += t2 - t1;
    }
    Ratio(state, ours, peer, text.size());
}
// The time the benchmark itself reports covers both parsers together; only the ratio counter
// compares them.
BENCHMARK(BM_JsonParseRatio)->Unit(benchmark::kMillisecond);

void BM_JsonWriteRatio(benchmark::State& state) {
    const std::string& text = JsonDocument();
    game::data::TextCharReader reader(text);
    // Both documents are parsed once, ahead of the loop, so that only the writing is timed.
    auto doc = game::data::JsonParser().Parse(reader);
    auto json = nlohmann::json::parse(text);
    Clock::duration ours{}, peer{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        std::string a = doc->Serialize();
        benchmark::DoNotOptimize(a.data());
        auto t1 = Clock::now();
        std::string b = json.dump();
        benchmark::DoNotOptimize(b.data());
        auto t2 = Clock::now();
        ours += t1 - t0;
        peer += t2 - t1;
    }
    Ratio(state, ours, peer, text.size());
}
BENCHMARK(BM_JsonWriteRatio)->Unit(benchmark::kMillisecond);

// Books of entries, about a megabyte of the library's own XML.
const std::string& XmlDocument() {
    static const std::string text = [] {
        game::data::XMLOutStream out;
        out.Begin("book").Content("version", 1);
        for (int i = 0; i < 5500; ++i) {
            out.Begin("entry")
                .Content("name", "area_floor_room_entity_" + std::to_string(i))
                .Content("age", i)
                .Content("position", engine::Vec3(float(i), 1.5f, -0.125f * float(i)))
                .Attribute("already-met", i % 2 == 0)
                .Attribute("weight", 0.25f * float(i))
                .End();
        }
        out.End();
        return out.Serialize(true);
    }();
    return text;
}

void BM_XmlParseRatio(benchmark::State& state) {
    const std::string& text = XmlDocument();
    Clock::duration ours{}, peer{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        game::data::TextCharReader reader(text);
        auto root = game::data::LightXmlParser().Parse(reader);
        benchmark::DoNotOptimize(root.get());
        auto t1 = Clock::now();
        // Declared after t1, so setting up the document counts towards the peer, as the reader
        // does towards ours. load_buffer parses a copy of its own, which leaves the shared text
        // intact for the next iteration.
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
        auto t2 = Clock::now();
        ours += t1 - t0;
        peer += t2 - t1;
    }
    Ratio(state, ours, peer, text.size());
}
BENCHMARK(BM_XmlParseRatio)->Unit(benchmark::kMillisecond);

}  // namespace
