// The tracker's achievement catalogue: any text reads into definitions with distinct, non-empty names.
#include <set>
#include <string>

#include "fuzz/support/FuzzTarget.h"
#include "game/ui/AchievementDefinitions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto catalogue = game::AchievementDefinitions::Parse(fuzz::Text(data, size), "fuzz");
    std::set<std::string> names;
    for (const auto& d : catalogue.definitions) {
        if (d.name.empty()) fuzz::Broken("a definition without a name is kept");
        if (!names.insert(d.name).second) fuzz::Broken("the name " + d.name + " is kept twice");
    }
    return 0;
}
