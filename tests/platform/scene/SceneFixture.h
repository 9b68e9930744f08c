#pragma once
// A fresh engine per test with a private content folder that the test fills with files, and the
// scene library's global state (render settings, caches) back at its defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/scene/Materials.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/SceneTypes.h"
#include "support/EngineFixture.h"

namespace scenetest {

class SceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterSceneTypes();
        _previousDir = engine::Resources::ContentDir();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kv_scene_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Resources::SetContentDir(dir.string());
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Materials::Clear();
        engine::Meshes::Clear();
        engine::Resources::SetContentDir(_previousDir);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& contentPath, const std::string& text) {
        const auto full = dir / contentPath;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

    std::filesystem::path dir;

private:
    std::string _previousDir;
};

}  // namespace scenetest
