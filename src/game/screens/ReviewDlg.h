#pragma once
// The answer of the pop-up that asks the player to rate the game. A yes opens the store page and
// ends the prompts; any other answer counts a refusal and restarts the wait for the next prompt.
#include <string>

#include "platform/engine/Component.h"

class ReviewDlg : public engine::Component {
  public:
    static constexpr int kRated = 100;  // the refusal count that stops the prompts for good

    // 0 = rate now.
    void ButtonActSelect(int selectNum);

    // The store page of the game, from content/config/store.json ("" when it is not configured).
    static std::string StorePageUrl();
};
