#pragma once
#include <cstdint>
#include <string>

namespace game::data {

// One entry of the XML example's book.
struct ExampleEntry {
    std::string name;
    int32_t age = 0;
    bool alreadyMet = false;
    bool married = false;

    // "(name: Mike, age: 24, already-met: True, married: False)"
    std::string ToString() const;
};

}  // namespace game::data
