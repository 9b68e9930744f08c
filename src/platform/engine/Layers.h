#pragma once
// Layer names and masks. Layers 0-7 have fixed names; content may name the others.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine::Layers {

constexpr int kCount = 32;
// -1 when no layer has that name.
int NameToLayer(const std::string& name);
std::string LayerToName(int layer);
void SetLayerName(int layer, const std::string& name);
uint32_t GetMask(std::initializer_list<const char*> names);
constexpr uint32_t kEverything = 0xFFFFFFFFu;

}  // namespace engine::Layers
