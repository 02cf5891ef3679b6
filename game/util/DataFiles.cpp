/*
 * Joins by plain concatenation, so relativePath must bring its own leading slash.
 */
#include "game/util/DataFiles.h"

#include "engine/io/Paths.h"

namespace game::data {

std::string DataPath(const std::string& relativePath) {
    return engine::Paths::dataFolder().string() + relativePath;
}

}  // namespace game::data
