#include "game/ui/LocalizeOnAppStart.h"

#include "game/persistence/SettingData.h"

void KvLocalizeOnAppStart::OnEnable() {
    // Before listening, so the switch does not draw this label twice.
    l10n::SetLanguage(SettingData::GetLanCodeAtAppStart());
    LocalizeTextComponent::OnEnable();
}
