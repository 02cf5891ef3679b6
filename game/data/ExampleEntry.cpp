#include "game/data/ExampleEntry.h"

#include "game/util/NumberText.h"

namespace game::data {

std::string ExampleEntry::ToString() const {
    return "(name: " + name + ", age: " + std::to_string(age) +
           ", already-met: " + text::FormatBool(alreadyMet) + ", married: " + text::FormatBool(married) + ")";
}

}  // namespace game::data
