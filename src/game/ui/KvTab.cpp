/*
 * Switches a set of faces by number through virtual hooks: derived tabs supply the face count and
 * what activating or deactivating one means. TabSelect is called from outside or, depending on
 * startType, from Awake or OnEnable. A group forwards one number to each tab that is set.
 */
#include "game/ui/KvTab.h"

namespace engine {
const std::vector<std::pair<std::string, StartType>>* EnumNames<StartType>::Get() {
    static const std::vector<std::pair<std::string, StartType>> names = {
        {"DontInit", StartType::DontInit},
        {"InitWithOnEnable", StartType::InitWithOnEnable},
        {"InitWithAwake", StartType::InitWithAwake},
    };
    return &names;
}
}  // namespace engine

void KvTab::TabSelect(int num) {
    // Code may fill the faces after creation; the count must follow what is there now.
    tabLength = GetTabLength();
    currentTabs = num;
    // The loop below then matches no index: with three faces, -1 or 3 deactivates 0, 1 and 2.
    if (num < 0 || num >= tabLength) OutOfRange();
    for (int i = 0; i < tabLength; ++i) {
        if (i == num)
            ActivateEntity(i);
        else
            DeactivateEntity(i);
    }
}

void KvTab::TabAllActive() {
    tabLength = GetTabLength();
    currentTabs = -2;
    for (int i = 0; i < tabLength; ++i) ActivateEntity(i);
}

void KvTab::Awake() {
    tabLength = GetTabLength();
    if (startType == StartType::InitWithAwake) TabSelect(firstTabs);
}

void KvTab::OnEnable() {
    // Runs at each enabling, so a face chosen earlier gives way to firstTabs again.
    if (startType == StartType::InitWithOnEnable) TabSelect(firstTabs);
}

void KvTabGroupSelect::TabSelect(int num) {
    for (auto& tab : tabGroup)
        if (tab) tab->TabSelect(num);
}

void KvTabGroupSelect::Awake() {
    if (startType == StartType::InitWithAwake) TabSelect(firstTabs);
}

void KvTabGroupSelect::OnEnable() {
    if (startType == StartType::InitWithOnEnable) TabSelect(firstTabs);
}
