/*
 * Maps between layer indexes, names and bit masks using one table shared by the process. Renaming
 * a layer changes the result of later lookups and masks.
 */
#include "platform/engine/Layers.h"

#include <array>

namespace engine::Layers {
namespace {
std::array<std::string, kCount>& Names() {
    static std::array<std::string, kCount> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
}  // namespace

int NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return Names()[static_cast<size_t>(layer)];
}

void SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = name;
}

// Names that match no layer add no bit. With the initial table, "Default" (0) and "UI" (5) give 1
// | 32 = 33.
uint32_t GetMask(std::initializer_list<const char*> names) {
    uint32_t m = 0;
    for (const char* n : names) {
        const int l = NameToLayer(n);
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

}  // namespace engine::Layers
