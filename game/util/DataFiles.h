#pragma once
#include <string>

namespace game::data {

// The writable data folder followed by a relative path such as "/GameData/DataSave/notes.xml".
std::string DataPath(const std::string& relativePath);

}  // namespace game::data
