#include "game/data/DataType.h"

#include "game/data/DataError.h"

namespace game::data {

const std::string& DataType::MemberName(const void* value) const {
    const int number = getEnum(value);
    for (const auto& [name, n] : members)
        if (n == number) return name;
    throw DataError("no member of the enumeration has the number " + std::to_string(number));
}

void DataType::SetMember(void* value, const std::string& name) const {
    for (const auto& [n, number] : members)
        if (n == name) return setEnum(value, number);
    throw DataError("no member of the enumeration is named " + name);
}

}  // namespace game::data
