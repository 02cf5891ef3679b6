#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Files whose includes reach above their folder; they count as the top layer.
const std::set<std::string> kAboveTheirFolder = {};

struct Sources {
    std::map<std::string, std::set<std::string>> uses;  // folder -> game folders its files include
    std::vector<std::string> foreign;                   // includes of anything but std, engine, pugixml
};

Sources Scan(const fs::path& game) {
    Sources out;
    const std::regex include(R"(#include\s*([<"])([^>"]+)[>"])");
    for (auto& e : fs::recursive_directory_iterator(game)) {
        auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const auto rel = fs::relative(e.path(), game).generic_string();
        const auto slash = rel.find('/');
        const std::string folder = slash == std::string::npos ? "" : rel.substr(0, slash);
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string path = m[2];
            if (m[1] == "<") {
                const bool standard = path.find_first_of("./") == std::string::npos;
                if (!standard && path != "pugixml.hpp") out.foreign.push_back(rel + ": " + path);
                continue;
            }
            if (path.rfind("game/", 0) != 0) {
                if (path.rfind("engine/", 0) != 0) out.foreign.push_back(rel + ": " + path);
                continue;
            }
            const auto rest = path.substr(5);
            const auto end = rest.find('/');
            if (end == std::string::npos || folder.empty() || kAboveTheirFolder.count(rel)) continue;
            const auto used = rest.substr(0, end);
            if (used != folder) out.uses[folder].insert(used);
        }
    }
    return out;
}

// A path of folders that leads from a folder back to itself, or empty.
std::vector<std::string> FindCycle(const std::map<std::string, std::set<std::string>>& uses) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<bool(const std::string&)> visit = [&](const std::string& f) {
        state[f] = 1;
        path.push_back(f);
        if (auto it = uses.find(f); it != uses.end())
            for (const auto& next : it->second) {
                if (state[next] == 1) {
                    path.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        path.pop_back();
        state[f] = 2;
        return false;
    };
    for (const auto& [f, _] : uses)
        if (state[f] == 0 && visit(f)) return path;
    return {};
}

std::string Joined(const std::vector<std::string>& parts, const char* sep) {
    std::string s;
    for (const auto& p : parts)
        s += (s.empty() ? "" : sep) + p;
    return s;
}

}  // namespace

TEST(GameFolders, NoFolderIncludesOneThatIncludesItBack) {
    auto cycle = FindCycle(Scan(fs::path(NIGHTWARD_SOURCE_ROOT) / "game").uses);
    EXPECT_TRUE(cycle.empty()) << "include cycle: " << Joined(cycle, " -> ");
}

TEST(GameFolders, UtilIncludesNoOtherGameFolder) {
    auto uses = Scan(fs::path(NIGHTWARD_SOURCE_ROOT) / "game").uses;
    std::vector<std::string> used(uses["util"].begin(), uses["util"].end());
    EXPECT_TRUE(used.empty()) << "util includes: " << Joined(used, ", ");
}

TEST(GameFolders, GameUsesOnlyTheStandardLibraryTheEngineAndPugixml) {
    auto foreign = Scan(fs::path(NIGHTWARD_SOURCE_ROOT) / "game").foreign;
    EXPECT_TRUE(foreign.empty()) << Joined(foreign, "\n");
}

TEST(GameFolders, CycleFinderSeesACycleThroughThreeFolders) {
    std::map<std::string, std::set<std::string>> uses = {
        {"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    EXPECT_EQ(Joined(FindCycle(uses), " -> "), "a -> b -> c -> a");
    uses["c"].clear();
    EXPECT_TRUE(FindCycle(uses).empty());
}
