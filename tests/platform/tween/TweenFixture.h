#pragma once
// A manager and a clock for the tween tests: Step() advances the game clock and real time alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace tween {

class TweenTest : public ::testing::Test {
  protected:
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.Update(dt, dt);
    }
    // Adds `what` to the log when called; for checking the order of callbacks.
    std::function<void()> Log(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    TweenManager manager;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

}  // namespace tween
