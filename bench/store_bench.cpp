// Saving and loading the entity list and a preference file, against pugixml building, writing and reading the
// same document without the stores (both write through the same atomic file write).
#include <benchmark/benchmark.h>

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

constexpr int kRecords = 10000;
constexpr int kKeys = 1000;

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / "nightward-store-bench";
        std::filesystem::create_directories(f / "GameData" / "DataSave");
        engine::Paths::SetDataFolder(f);
        return f;
    }();
    return folder;
}

game::EntityStateData Record(int i) {
    return {i,
            "area_floor_room_entity_" + std::to_string(i),
            "Title " + std::to_string(i),
            "A description of entity " + std::to_string(i) + " & its <state>",
            i % 3 == 0,
            i % 7};
}

void FillStore(game::EM& em) {
    em.FlushEntityStateList();
    for (int i = 0; i < kRecords; ++i)
        em.entityList.push_back(std::make_shared<game::EntityStateData>(Record(i)));
}

void PerRecord(benchmark::State& state, int count) {
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EntityListSave(benchmark::State& state) {
    Folder();
    engine::World world;
    auto& em = world.Create("Stores").AddComponent<game::EM>();
    FillStore(em);
    for (auto _ : state)
        em.SaveEntityStateList();
    PerRecord(state, kRecords);
}
BENCHMARK(BM_EntityListSave)->Unit(benchmark::kMillisecond);

void BM_RawPugixmlSave(benchmark::State& state) {
    std::string path = (Folder() / "raw.xml").string();
    std::vector<game::EntityStateData> records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back(Record(i));
    for (auto _ : state) {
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
BENCHMARK(BM_RawPugixmlSave)->Unit(benchmark::kMillisecond);

void BM_EntityListLoad(benchmark::State& state) {
    Folder();
    engine::World world;
    auto& em = world.Create("Stores").AddComponent<game::EM>();
    FillStore(em);
    em.SaveEntityStateList();
    for (auto _ : state) {
        em.LoadEntityStateList();
        benchmark::DoNotOptimize(em.entityList.data());
    }
    PerRecord(state, kRecords);
}
BENCHMARK(BM_EntityListLoad)->Unit(benchmark::kMillisecond);

void BM_RawPugixmlLoad(benchmark::State& state) {
    Folder();
    std::string path = game::EM::FilePath();
    {
        engine::World world;
        auto& em = world.Create("Stores").AddComponent<game::EM>();
        FillStore(em);
        em.SaveEntityStateList();
    }
    for (auto _ : state) {
        auto bytes = engine::Files::ReadAllText(path);
        pugi::xml_document doc;
        doc.load_buffer(bytes->data(), bytes->size());
        std::vector<game::EntityStateData> records;
        for (pugi::xml_node n : doc.child("ENTITIES").children("Entity"))
            records.push_back({n.attribute("id").as_int(), n.attribute("name").value(),
                               n.attribute("title").value(), n.attribute("description").value(),
                               n.attribute("solved").as_bool(), n.attribute("state").as_int()});
        benchmark::DoNotOptimize(records.data());
    }
    PerRecord(state, kRecords);
}
BENCHMARK(BM_RawPugixmlLoad)->Unit(benchmark::kMillisecond);

void FillPreferences() {
    game::GlobalDataPreferences::DeleteAll();
    for (int i = 0; i < kKeys; ++i) {
        std::string key = "option_" + std::to_string(i);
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
    game::GlobalDataPreferences::Flush();
    for (auto _ : state) {
        game::GlobalDataPreferences::DeleteAll();
        game::GlobalDataPreferences::Load();
    }
    PerRecord(state, kKeys);
}
BENCHMARK(BM_PreferencesLoad)->Unit(benchmark::kMicrosecond);

// Prints the runs as usual, then our time over the raw library's for saving and loading.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Ratio("save", "BM_EntityListSave", "BM_RawPugixmlSave");
        Ratio("load", "BM_EntityListLoad", "BM_RawPugixmlLoad");
    }

  private:
    void Ratio(const char* what, const std::string& ours, const std::string& raw) {
        if (!times_.count(ours) || !times_.count(raw) || times_[raw] <= 0) return;
        std::printf("entity list %s: %.2fx the raw library (aim: at most 2x)\n", what,
                    times_[ours] / times_[raw]);
    }
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    engine::RegisterTypes();
    game::RegisterTypes();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
