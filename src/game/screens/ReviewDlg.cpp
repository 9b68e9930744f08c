/*
 * Turns the player's answer into a stored refusal count and, for a yes, passes the configured
 * store page to the engine. Without a settings instance the count is skipped and the rest still
 * happens.
 */
#include "game/screens/ReviewDlg.h"

#include <nlohmann/json.hpp>

#include "game/match/GameData.h"
#include "game/persistence/SettingData.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kStoreConfig = "config/store.json";

void OpenUrl(const std::string& url) {
    if (url.empty()) return;
    auto& eng = engine::Engine::Current();
    // The address is recorded even when no handler is installed.
    eng.openedUrls.push_back(url);
    if (eng.urlHandler) eng.urlHandler(url);
}

}  // namespace

std::string ReviewDlg::StorePageUrl() {
    if (!engine::Resources::Exists(kStoreConfig)) return {};
    const auto config = engine::Resources::LoadJson(kStoreConfig);
    const auto it = config->find("storePageUrl");
    // A missing key or a value that is not text gives "", which OpenUrl ignores.
    return it != config->end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ReviewDlg::ButtonActSelect(int selectNum) {
    SettingData* settings = SettingData::Instance();
    if (selectNum == 0) {
        // Stored before the page is opened, so a yes ends the prompts even when no page is
        // configured.
        if (settings) settings->SetReviewShowCount(kRated);
        OpenUrl(StorePageUrl());
        return;
    }
    if (settings) settings->SetReviewShowCount(settings->ReviewShowCount() + 1);
    GameData::playCountAtLastReviewShow = GameData::gamePlayCount;
}
