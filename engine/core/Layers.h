/*
 * Wraps a 32-bit mask in which bit i stands for layer i, and declares the static functions that
 * work on the shared layer names.
 */
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

// The 32 named layers and masks over them.
class LayerMask {
  public:
    uint32_t value = 0xFFFFFFFFu;

    LayerMask() = default;
    constexpr LayerMask(uint32_t v) : value(v) {}
    // The range check comes first because shifting by a negative count or by 32 is undefined. With
    // value 0x10, Contains(4) is true.
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    operator uint32_t() const { return value; }

    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<std::string> names);
    static void SetLayerName(int layer, const std::string& name);
    static void ResetNames();

    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    static constexpr uint32_t Nothing = 0u;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
};

}  // namespace engine
