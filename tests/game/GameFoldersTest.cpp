/*
 * Checks the include structure of the game folder by reading its sources as text. Scan turns the
 * files into a map from each folder to the folders it includes, plus a list of outside includes.
 * FindCycle and BreachesOf then judge that map, the latter against the order ReadLayers takes from
 * game/Layers.txt. Both are also run on small hand-made maps, so a checker that finds nothing
 * would itself fail a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Files whose includes reach above their folder; they count as the top layer.
const std::set<std::string> kAboveTheirFolder = {};

struct Sources {
    std::map<std::string, std::set<std::string>> uses;  // folder -> game folders its files include
    std::vector<std::string> foreign;                   // includes of anything but std, engine, pugixml
};

// Matches raw lines without preprocessing, so an include inside a comment or an inactive #if
// branch counts too. A folder that includes no other game folder gets no key in uses.
Sources Scan(const fs::path& game) {
    Sources out;
    const std::regex include(R"(#include\s*([<"])([^>"]+)[>"])");
    for (auto& e : fs::recursive_directory_iterator(game)) {
        auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const auto rel = fs::relative(e.path(), game).generic_string();
        const auto slash = rel.find('/');
        // "core/HUDTIME.h" gives "core"; a file lying directly in game gives an empty name.
        const std::string folder = slash == std::string::npos ? "" : rel.substr(0, slash);
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string path = m[2];
            if (m[1] == "<") {
                // Standard headers are told by having neither a dot nor a slash: <vector> passes,
                // while <sys/stat.h> would be listed as foreign.
                const bool standard = path.find_first_of("./") == std::string::npos;
                if (!standard && path != "pugixml.hpp") out.foreign.push_back(rel + ": " + path);
                continue;
            }
            // rfind with position 0 is a prefix test. A quoted include without a game/ or engine/
            // prefix, even of a neighbouring file, is foreign.
            if (path.rfind("game/", 0) != 0) {
                if (path.rfind("engine/", 0) != 0) out.foreign.push_back(rel + ": " + path);
                continue;
            }
            // Drops the five characters of "game/". For "game/util/PlayerPrefs.h" included from
            // core, rest is "util/PlayerPrefs.h" and uses["core"] gains "util".
            const auto rest = path.substr(5);
            const auto end = rest.find('/');
            // Skips headers lying directly in game, which belong to no folder, and files lying
            // there, which may include any folder.
            if (end == std::string::npos || folder.empty() || kAboveTheirFolder.count(rel)) continue;
            const auto used = rest.substr(0, end);
            if (used != folder) out.uses[folder].insert(used);
        }
    }
    return out;
}

// A path of folders that leads from a folder back to itself, or empty.
std::vector<std::string> FindCycle(const std::map<std::string, std::set<std::string>>& uses) {
    // A folder not seen yet reads as 0, because operator[] creates the entry with that value.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<bool(const std::string&)> visit = [&](const std::string& f) {
        state[f] = 1;
        path.push_back(f);
        if (auto it = uses.find(f); it != uses.end())
            for (const auto& next : it->second) {
                // Meeting a folder still on the path closes a cycle. It is pushed a second time so
                // that the printed path ends with the name it came back to.
                if (state[next] == 1) {
                    path.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        // Reached only when nothing below leads back to the path. State 2 keeps the folder from
        // being searched again when another one includes it.
        path.pop_back();
        state[f] = 2;
        return false;
    };
    for (const auto& [f, _] : uses)
        if (state[f] == 0 && visit(f)) return path;
    return {};
}

// Folder -> its line in the declared order, counted from the bottom.
std::map<std::string, int> ReadLayers(const fs::path& file) {
    std::map<std::string, int> level;
    std::ifstream in(file);
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank and # lines do not advance the count. "util", an empty line, then "core hub" gives
        // util 0, core 1 and hub 1.
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        for (std::string folder; words >> folder;)
            level[folder] = line;
        ++line;
    }
    return level;
}

// The includes that do not go to a lower line.
std::vector<std::string> BreachesOf(const std::map<std::string, std::set<std::string>>& uses,
                                    const std::map<std::string, int>& level) {
    std::vector<std::string> out;
    for (const auto& [folder, used] : uses) {
        auto at = level.find(folder);
        if (at == level.end()) {
            out.push_back(folder + " is on no line of the order");
            continue;
        }
        // Folders sharing a line may not include each other, hence >= and not >. Including a
        // folder missing from the order is a breach as well.
        for (const auto& u : used)
            if (auto it = level.find(u); it == level.end() || it->second >= at->second)
                out.push_back(folder + " includes " + u + ", which is not below it");
    }
    return out;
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

// The leaf every folder may use, and the touch controls, which use only it.
TEST(GameFolders, UtilIncludesNoOtherGameFolderAndTouchOnlyUtil) {
    auto uses = Scan(fs::path(NIGHTWARD_SOURCE_ROOT) / "game").uses;
    // operator[] adds an empty set for a folder Scan has no entry for, which is the result wanted
    // here.
    std::vector<std::string> used(uses["util"].begin(), uses["util"].end());
    EXPECT_TRUE(used.empty()) << "util includes: " << Joined(used, ", ");
    uses["touch"].erase("util");
    used.assign(uses["touch"].begin(), uses["touch"].end());
    EXPECT_TRUE(used.empty()) << "touch includes: " << Joined(used, ", ");
}

TEST(GameFolders, EachFolderIncludesOnlyFoldersBelowItInTheDeclaredOrder) {
    const fs::path game = fs::path(NIGHTWARD_SOURCE_ROOT) / "game";
    const auto level = ReadLayers(game / "Layers.txt");
    // Walks the real folders because BreachesOf sees only those with an entry in uses; a folder
    // including no other would go unnoticed there.
    for (auto& e : fs::directory_iterator(game)) {
        if (e.is_directory()) {
            EXPECT_TRUE(level.count(e.path().filename().string()))
                << "game/" << e.path().filename().string() << " is on no line of game/Layers.txt";
        }
    }
    EXPECT_EQ(level.at("util"), 0) << "util is at the bottom";
    for (const auto& wrong : BreachesOf(Scan(game).uses, level))
        ADD_FAILURE() << wrong;
}

TEST(GameFolders, TheOrderCheckSeesAnIncludeOfTheSameOrAHigherLine) {
    const std::map<std::string, int> level = {{"util", 0}, {"touch", 0}, {"core", 1}, {"player", 2}};
    EXPECT_TRUE(BreachesOf({{"core", {"util", "touch"}}, {"player", {"core"}}}, level).empty());
    EXPECT_EQ(BreachesOf({{"core", {"player"}}, {"touch", {"util"}}, {"hub", {"core"}}}, level),
              (std::vector<std::string>{"core includes player, which is not below it",
                                        "hub is on no line of the order",
                                        "touch includes util, which is not below it"}));
}

TEST(GameFolders, GameUsesOnlyTheStandardLibraryTheEngineAndPugixml) {
    auto foreign = Scan(fs::path(NIGHTWARD_SOURCE_ROOT) / "game").foreign;
    EXPECT_TRUE(foreign.empty()) << Joined(foreign, "\n");
}

TEST(GameFolders, CycleFinderSeesACycleThroughThreeFolders) {
    std::map<std::string, std::set<std::string>> uses = {
        {"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    // The search starts at a, the first key, and returns on the first cycle, so d, which only
    // leads into it, is not in the path.
    EXPECT_EQ(Joined(FindCycle(uses), " -> "), "a -> b -> c -> a");
    // Without the edge from c to a the rest is a plain chain, d to a to b to c.
    uses["c"].clear();
    EXPECT_TRUE(FindCycle(uses).empty());
}
