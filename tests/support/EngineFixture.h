#pragma once
// A fresh engine per test, with a log that test components write their callbacks to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace testsupport {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override { engine.reset(); }
    // Runs n frames of dt real seconds each.
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine->Step(dt);
    }
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testsupport
