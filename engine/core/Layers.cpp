/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks.
 * Lookups, renames and resets share the table returned by Names(), so a rename shows in the next
 * lookup.
 */
#include "engine/core/Layers.h"

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
    uint32_t m = 0;
    // Unknown names add no bit: with the default names, {"Water", "Nope"} gives 1u << 4 = 0x10.
    for (auto& s : names)
        if (int l = NameToLayer(s); l >= 0) m |= 1u << l;
    return m;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[layer] = name;
}

void LayerMask::ResetNames() {
    auto& n = Names();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

}  // namespace engine
