/*
 * Keeps the shared list of enabled lights that the renderer reads, and the tables that pair light
 * types and shadow modes with their names. OnEnable appends and OnDisable removes, so the list
 * holds enable order.
 */
#include "platform/scene/Light.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& EnabledList() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

const std::vector<std::pair<std::string, LightType>>* EnumNames<LightType>::Get() {
    static const std::vector<std::pair<std::string, LightType>> names = {
        {"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}};
    return &names;
}

const std::vector<std::pair<std::string, LightShadows>>* EnumNames<LightShadows>::Get() {
    static const std::vector<std::pair<std::string, LightShadows>> names = {
        {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};
    return &names;
}

const std::vector<Light*>& Light::AllEnabled() {
    // This is the live list, not a copy: enabling or disabling a light while looping over it
    // invalidates the loop's iterators.
    return EnabledList();
}

void Light::OnEnable() {
    EnabledList().push_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledList(), this);
}

}  // namespace engine
