#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/RegisterTypes.h"
#include "engine/io/Paths.h"
#include "game/RegisterTypes.h"

// Shared pieces of the fuzz targets. Each target defines LLVMFuzzerTestOneInput; built with libFuzzer it is
// driven by the fuzzer, otherwise by support/Driver.cpp.
namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A property of the code under test that does not hold: reported and stopped, so the input is kept.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// Registers the types once and points the data and shipped folders at a scratch folder in memory.
inline const std::filesystem::path& Setup() {
    static const std::filesystem::path folder = [] {
        engine::RegisterTypes();
        game::RegisterTypes();
        std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path f = base / ("nightward-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f / "data" / "GameData" / "DataSave");
        std::filesystem::create_directories(f / "data" / "GameData" / "DataBase");
        std::filesystem::create_directories(f / "shipped");
        engine::Paths::SetDataFolder(f / "data");
        engine::Paths::SetShippedFolder(f / "shipped");
        std::atexit([] { std::filesystem::remove_all(folder); });
        return f;
    }();
    return folder;
}

}  // namespace fuzz
