#pragma once
// A fresh engine per test with a private content folder that the test fills with files, and the
// scene library's global state (render settings, caches) back at its defaults.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Resources.h"
#include "platform/scene/Materials.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/SceneTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace scenetest {

class SceneTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterSceneTypes();
        _previousDir = engine::Resources::ContentDir();
        engine::Resources::SetContentDir(_content.Path());
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Materials::Clear();
        engine::Meshes::Clear();
        engine::Resources::SetContentDir(_previousDir);
    }
    void Write(const std::string& contentPath, const std::string& text) { _content.Write(contentPath, text); }

  private:
    testsupport::TempDir _content;
    std::string _previousDir;
};

}  // namespace scenetest
