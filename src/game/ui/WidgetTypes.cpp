/*
 * Describes the tab widgets to the type registry, pairing a string name with each member pointer
 * so the members can be reached by name. RegisterWidgetTypes is the way in and runs
 * RegisterTabTypes, which describes the KvTab base before the types built on it. Those go through
 * the Tab helper, which adds the shared part and hands back the builder for their own fields. Each
 * field string repeats its member's spelling exactly, odd spellings included.
 */
#include "game/ui/WidgetTypes.h"

#include "game/ui/KvTab.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// T must have an accessible member called tabs, because its address is taken here for each type.
// The builder is returned by value so the caller can go on chaining fields.
template <class T>
engine::TypeBuilder<T> Tab(const std::string& name) {
    auto b = engine::TypeRegistry::Instance().Register<T>(name);
    // The template keyword is required because the type of b depends on T; without it the < would
    // be parsed as a comparison.
    b.template Base<KvTab>().Field("tabs", &T::tabs);
    return b;
}

void RegisterTabTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<KvTab>("KvTab")
        .Field("firstTabs", &KvTab::firstTabs)
        .Field("startType", &KvTab::startType)
        .Field("currentTabs", &KvTab::currentTabs)
        .Field("tabLength", &KvTab::tabLength)
        .Method("TabSelect", &KvTab::TabSelect)
        .Method("TabAllActive", &KvTab::TabAllActive)
        .Method("GetCurrentTab", &KvTab::GetCurrentTab)
        .Method("GetCurrentTabObject", &KvTab::GetCurrentTabObject);
    Tab<KvTabSelect>("KvTabSelect");
    Tab<KvTabColorSelect>("KvTabColorSelect")
        .Field("activeColor", &KvTabColorSelect::activeColor)
        .Field("deactieColor", &KvTabColorSelect::deactieColor);
    Tab<KvTabTextColorSelect>("KvTabTextColorSelect")
        .Field("activeColor", &KvTabTextColorSelect::activeColor)
        .Field("deactieColor", &KvTabTextColorSelect::deactieColor);
    Tab<KvTabImageSelect>("KvTabImageSelect")
        .Field("activeSprite", &KvTabImageSelect::activeSprite)
        .Field("deactieSprite", &KvTabImageSelect::deactieSprite);
    Tab<KvTabImageAssign>("KvTabImageAssign")
        .Field("targetImage", &KvTabImageAssign::targetImage)
        .Field("makeNativeSize", &KvTabImageAssign::makeNativeSize);
    Tab<KvTabSpriteSelect>("KvTabSpriteSelect").Field("targetSprite", &KvTabSpriteSelect::targetSprite);
    Tab<KvTabScaleSelect>("KvTabScaleSelect")
        .Field("activateScle", &KvTabScaleSelect::activateScle)
        .Field("deactivateScale", &KvTabScaleSelect::deactivateScale)
        .Field("animateSelect", &KvTabScaleSelect::animateSelect);
    Tab<KvTabPosSelect>("KvTabPosSelect")
        .Field("selectObj", &KvTabPosSelect::selectObj)
        .Field("posOffset", &KvTabPosSelect::posOffset)
        .Field("animateSelect", &KvTabPosSelect::animateSelect)
        .Field("isWorldCood", &KvTabPosSelect::isWorldCood);
    // Registered directly rather than through Tab, so it gets neither the KvTab base nor a tabs
    // field and has to list its own startType and firstTabs.
    r.Register<KvTabGroupSelect>("KvTabGroupSelect")
        .Field("tabGroup", &KvTabGroupSelect::tabGroup)
        .Field("startType", &KvTabGroupSelect::startType)
        .Field("firstTabs", &KvTabGroupSelect::firstTabs)
        .Method("TabSelect", &KvTabGroupSelect::TabSelect);
}

}  // namespace

void RegisterWidgetTypes() { RegisterTabTypes(); }
