#include "game/services/ADSController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Callers change their own state right after ShowVideo and rely on the reward being applied first.
TEST(ADSControllerTest, GrantsEveryOfferInsideTheCall) {
    EXPECT_TRUE(ADSController::IsVideoReady());
    std::vector<int> steps;
    ADSController::ShowVideo([&](bool granted) { steps.push_back(granted ? 1 : -1); });
    steps.push_back(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    ADSController::ShowVideo({});  // no handler: nothing to call
}

}  // namespace
