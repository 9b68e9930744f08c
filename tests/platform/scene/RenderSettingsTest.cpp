/*
 * Checks the fog factor, where 1 means no fog and 0 full fog, and the ambient colour chosen for a
 * surface normal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/RenderSettings.h"

using namespace engine;

namespace {

TEST(RenderSettings, FogFactorPerMode) {
    RenderSettings s;
    EXPECT_EQ(s.FogFactor(1000), 1) << "no fog";
    s.fog = true;
    s.fogDensity = 0.1f;
    s.fogStartDistance = 10;
    s.fogEndDistance = 30;
    struct Case {
        FogMode mode;
        float distance, factor;
    } cases[] = {
        {FogMode::Linear, 5, 1},
        {FogMode::Linear, 20, 0.5f},
        {FogMode::Linear, 40, 0},
        {FogMode::Exponential, 10, std::exp(-1.f)},
        {FogMode::ExponentialSquared, 20, std::exp(-4.f)},
        {FogMode::Exponential, -3, 1},
    };
    // Linear at 20 gives (30 - 20) / (30 - 10) = 0.5. With density 0.1 the exponent is -(0.1 * 10)
    // = -1, and squared at 20 it is -(0.1 * 20)^2 = -4. A negative distance stays at 1.
    for (const auto& c : cases) {
        s.fogMode = c.mode;
        EXPECT_NEAR(s.FogFactor(c.distance), c.factor, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

TEST(RenderSettings, TrilightBlendsSkyEquatorAndGround) {
    RenderSettings s;
    s.ambientMode = AmbientMode::Trilight;
    s.ambientSkyColor = {1, 0, 0, 1};
    s.ambientEquatorColor = {0, 1, 0, 1};
    s.ambientGroundColor = {0, 0, 1, 1};
    EXPECT_EQ(s.AmbientFor({0, 1, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(s.AmbientFor({1, 0, 0}), Color(0, 1, 0, 1));
    EXPECT_EQ(s.AmbientFor({0, -2, 0}), Color(0, 0, 1, 1));
    s.ambientMode = AmbientMode::Flat;
    s.ambientIntensity = 0.5f;
    // Flat mode uses the sky colour even for a normal pointing down, and the intensity scales red
    // to 0.5 but leaves alpha at 1.
    EXPECT_EQ(s.AmbientFor({0, -1, 0}), Color(0.5f, 0, 0, 1));
}

}  // namespace
