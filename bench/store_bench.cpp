// Saving and loading the entity list and a preference file, against pugixml building, writing and reading the
// same document without the stores (both write through the same atomic file write).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "engine/RegisterTypes.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/RegisterTypes.h"
#include "game/core/EM.h"
#include "game/util/GlobalDataPreferences.h"

namespace {

// Times the game's entity list and preference stores, with hand-written pugixml code as the
// yardstick for the entity list. Record makes the same data for both sides, and Folder points the
// engine at a temporary data folder that must be set before a store touches its files. The entity
// benchmarks run once with plain and once with non-ASCII text. RatioReporter collects their CPU
// times by name while they run and prints store against raw pugixml at the end, after which main
// deletes the folder.
constexpr int kRecords = 10000;
constexpr int kKeys = 1000;

// The static's initializer runs once, on the first call: it creates the directories and sets the
// engine's data folder. Benchmarks that ignore the returned path call this for that effect, before
// they use a store.
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / "nightward-store-bench";
        std::filesystem::create_directories(f / "GameData" / "DataSave");
        engine::Paths::SetDataFolder(f);
        return f;
    }();
    return folder;
}

// Plain records hold ASCII only; the others have translated titles and descriptions.
game::EntityStateData Record(int i, bool plain) {
    std::string n = std::to_string(i);
    // The & and < in the descriptions make the writer escape and the reader unescape. The flag and
    // state vary with i: record 9 is solved, since 9 % 3 is 0, and has state 2.
    if (plain)
        return {i,
                "area_floor_room_entity_" + n,
                "Title " + n,
                "A description of entity " + n + " & its <state>",
                i % 3 == 0,
                i % 7};
    return {i,
            "area_floor_room_entity_" + n,
            "Заголовок " + n,
            "Описание предмета " + n + " & 状態 <état>",
            i % 3 == 0,
            i % 7};
}

void FillStore(game::EM& em, bool plain) {
    // Flushed before filling, so that the list is refilled rather than extended.
    em.FlushEntityStateList();
    for (int i = 0; i < kRecords; ++i)
        em.entityList.push_back(std::make_shared<game::EntityStateData>(Record(i, plain)));
}

void PerRecord(benchmark::State& state, int count) {
    // Pass the records handled by one iteration, not the run's total: this kind of counter
    // multiplies by the iterations itself. With 10,000 records and 20 ms per iteration, the
    // inverted rate is 0.000002 s per record.
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EntityListSave(benchmark::State& state, bool plain) {
    Folder();
    engine::World world;
    auto& em = world.Create("Stores").AddComponent<game::EM>();
    FillStore(em, plain);
    for (auto _ : state)
        em.SaveEntityStateList();
    PerRecord(state, kRecords);
}
// The second argument becomes part of the benchmark's name, here BM_EntityListSave/plain.
// RatioReporter looks the times up under exactly such names, so renaming a function or a case here
// means changing Finalize too.
BENCHMARK_CAPTURE(BM_EntityListSave, plain, true)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_EntityListSave, non_ascii, false)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RawPugixmlSave(benchmark::State& state, bool plain) {
    // A file of its own, so the raw run does not write over the store's list.
    std::string path = (Folder() / "raw.xml").string();
    std::vector<game::EntityStateData> records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back(Record(i, plain));
    for (auto _ : state) {
        // The document is built afresh inside the loop, so building the tree, formatting it and
        // writing the file are all timed. The records themselves are prepared beforehand.
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("ENTITIES");
        for (const auto& r : records) {
            pugi::xml_node n = root.append_child("Entity");
            n.append_attribute("id") = r.id;
            n.append_attribute("name") = r.name.c_str();
            n.append_attribute("title") = r.title.c_str();
            n.append_attribute("description") = r.description.c_str();
            n.append_attribute("solved") = r.solved ? "True" : "False";
            n.append_attribute("state") = r.state;
        }
        std::ostringstream out;
        doc.save(out, "  ");
        engine::Files::WriteAtomic(path, out.str());
    }
    PerRecord(state, kRecords);
}
BENCHMARK_CAPTURE(BM_RawPugixmlSave, plain, true)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_RawPugixmlSave, non_ascii, false)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_EntityListLoad(benchmark::State& state, bool plain) {
    Folder();
    engine::World world;
    auto& em = world.Create("Stores").AddComponent<game::EM>();
    FillStore(em, plain);
    // The file is written once before timing, so the loop measures loading alone.
    em.SaveEntityStateList();
    for (auto _ : state) {
        em.LoadEntityStateList();
        benchmark::DoNotOptimize(em.entityList.data());
    }
    PerRecord(state, kRecords);
}
BENCHMARK_CAPTURE(BM_EntityListLoad, plain, true)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_EntityListLoad, non_ascii, false)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Reads the file the store wrote.
void BM_RawPugixmlLoad(benchmark::State& state, bool plain) {
    Folder();
    // The path is asked for after Folder() has set the data folder.
    std::string path = game::EM::FilePath();
    {
        // The inner scope destroys the world and its store before timing starts. What remains is
        // the file, so the raw reader parses the store's own output.
        engine::World world;
        auto& em = world.Create("Stores").AddComponent<game::EM>();
        FillStore(em, plain);
        em.SaveEntityStateList();
    }
    for (auto _ : state) {
        auto bytes = engine::Files::ReadAllText(path);
        pugi::xml_document doc;
        // load_buffer parses a private copy of the bytes, so that copy is part of the measured
        // time.
        doc.load_buffer(bytes->data(), bytes->size());
        // Text is copied out of the document into full records, because the document and its
        // strings are gone at the end of the iteration. This also leaves the raw reader with the
        // same kind of result as the store.
        std::vector<game::EntityStateData> records;
        // as_bool goes by the first character and accepts T, so a value spelled "True" reads as
        // true.
        for (pugi::xml_node n : doc.child("ENTITIES").children("Entity"))
            records.push_back({n.attribute("id").as_int(), n.attribute("name").value(),
                               n.attribute("title").value(), n.attribute("description").value(),
                               n.attribute("solved").as_bool(), n.attribute("state").as_int()});
        benchmark::DoNotOptimize(records.data());
    }
    PerRecord(state, kRecords);
}
BENCHMARK_CAPTURE(BM_RawPugixmlLoad, plain, true)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_RawPugixmlLoad, non_ascii, false)->Unit(benchmark::kMillisecond)->Repetitions(5);

void FillPreferences() {
    game::GlobalDataPreferences::DeleteAll();
    for (int i = 0; i < kKeys; ++i) {
        std::string key = "option_" + std::to_string(i);
        // The remainder spreads the four value types evenly, 250 keys each. Key option_5, for
        // example, is a float of about 1.85, and option_6 is a bool set to true.
        switch (i % 4) {
            case 0:
                game::GlobalDataPreferences::SetInt(key, i);
                break;
            case 1:
                game::GlobalDataPreferences::SetFloat(key, float(i) * 0.37f);
                break;
            case 2:
                game::GlobalDataPreferences::SetBool(key, i % 3 == 0);
                break;
            default:
                game::GlobalDataPreferences::SetString(key, "value: " + std::to_string(i) + "; more");
        }
    }
}

void BM_PreferencesFlush(benchmark::State& state) {
    Folder();
    FillPreferences();
    for (auto _ : state)
        game::GlobalDataPreferences::Flush();
    PerRecord(state, kKeys);
}
BENCHMARK(BM_PreferencesFlush)->Unit(benchmark::kMicrosecond);

void BM_PreferencesLoad(benchmark::State& state) {
    Folder();
    FillPreferences();
    // The file has to exist before the loop, which clears the values and reads them back in each
    // iteration.
    game::GlobalDataPreferences::Flush();
    for (auto _ : state) {
        // Clearing first keeps the previous iteration's values from being there when Load runs;
        // its cost is included in the time.
        game::GlobalDataPreferences::DeleteAll();
        game::GlobalDataPreferences::Load();
    }
    PerRecord(state, kKeys);
}
BENCHMARK(BM_PreferencesLoad)->Unit(benchmark::kMicrosecond);

// Prints the runs as usual, then our CPU time over the raw library's for saving and loading each list. Each
// time is the least of the repetitions (--benchmark_repetitions), the one least disturbed by other work.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Repeated benchmarks also report aggregates such as the mean and the standard
            // deviation. Those are skipped, since a small deviation would otherwise win as the
            // least time.
            if (r.run_type != Run::RT_Iteration) continue;
            // function_name leaves out suffixes such as the repetition count, so all repetitions
            // share one key. emplace keeps an existing entry, and the next line lowers it if
            // needed: times of 21, 19 and 20 leave 19.
            auto [it, added] = times_.emplace(r.run_name.function_name, r.GetAdjustedCPUTime());
            if (!added) it->second = std::min(it->second, r.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        // The base class finishes its output first, so the ratio lines come after the table.
        ConsoleReporter::Finalize();
        for (const char* list : {"plain", "non_ascii"}) {
            // The last argument is the aim printed beside the ratio. Missing it changes neither
            // the output's form nor the exit code.
            Ratio("save", list, "BM_EntityListSave", "BM_RawPugixmlSave", 1.3);
            Ratio("load", list, "BM_EntityListLoad", "BM_RawPugixmlLoad", 1.1);
        }
    }

  private:
    void Ratio(const char* what, const std::string& list, const std::string& ours, const std::string& raw,
               double aim) {
        std::string a = ours + "/" + list, b = raw + "/" + list;
        // A command-line filter may have left out one side, in which case no line is printed.
        // Checking count first also keeps operator[] from inserting an empty entry, and the last
        // test avoids dividing by zero.
        if (!times_.count(a) || !times_.count(b) || times_[b] <= 0) return;
        // The times are in the unit chosen at registration, so both sides must use the same one
        // for the ratio to hold: 26 ms over 20 ms prints 1.30x.
        std::printf("entity list %s (%s): %.2fx the raw library's CPU time (aim: at most %.1fx)\n", what,
                    list.c_str(), times_[a] / times_[b], aim);
    }
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // A hand-written main lets both sets of types be registered before a benchmark creates a
    // world, and lets the custom reporter be passed in.
    engine::RegisterTypes();
    game::RegisterTypes();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Removal waits until all benchmarks are done, because they share the folder. If none of them
    // asked for it, this call creates it and then deletes it.
    std::filesystem::remove_all(Folder());
    return 0;
}
