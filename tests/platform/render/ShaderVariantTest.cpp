// The surface shader's variants: every combination of features builds, and two variants share a
// program exactly when they compile to the same source.
#include <gtest/gtest.h>

#include <map>

#include "RenderFixture.h"
#include "platform/render/ShaderVariant.h"

namespace {

using render::Lighting;
using render::ShaderVariant;

std::vector<ShaderVariant> EveryVariant() {
    std::vector<ShaderVariant> all;
    for (int bits = 0; bits < 64; ++bits)
        for (Lighting lighting : {Lighting::None, Lighting::PerVertex, Lighting::PerPixel})
            for (int fog = 0; fog <= 3; ++fog) {
                ShaderVariant v;
                v.textured = bits & 1;
                v.trilight = bits & 2;
                v.cutout = bits & 4;
                v.additiveFog = bits & 8;
                v.lighting = lighting;
                v.fogMode = fog;
                if (bits & 16) v.fogMode = fog == 0 ? 7 : fog;  // out of range: drawn without fog
                v.vertexColor = bits & 32;
                all.push_back(v);
            }
    return all;
}

TEST(ShaderVariantTest, KeysMatchExactlyWhenTheSourcesDo) {
    std::map<uint32_t, std::string> sourceOf;
    std::map<std::string, uint32_t> keyOf;
    for (const ShaderVariant& v : EveryVariant()) {
        const uint32_t key = v.Key();
        const std::string defines = v.Defines();
        auto [s, newKey] = sourceOf.emplace(key, defines);
        EXPECT_EQ(s->second, defines) << "key " << key;
        auto [k, newSource] = keyOf.emplace(defines, key);
        EXPECT_EQ(k->second, key) << defines;
    }
    // Features without effect are left out: unlit drops trilight, no fog drops the additive fade.
    ShaderVariant plain, idle;
    idle.trilight = true;
    idle.additiveFog = true;
    idle.fogMode = 7;
    EXPECT_EQ(plain.Key(), idle.Key());
    // 2 textures x 2 vertex colours x (1 unlit + 2 lit x 2 ambients) x 2 cutouts x (1 + 3 fogs x 2 fades)
    EXPECT_EQ(sourceOf.size(), 2u * 2 * 5 * 2 * 7);
}

class ShaderVariantBuildTest : public rendertest::RenderTest {};

TEST_F(ShaderVariantBuildTest, EveryVariantCompilesAndLinks) {
    render::ProgramCache cache;
    for (const ShaderVariant& v : EveryVariant()) {
        SCOPED_TRACE(v.Defines());
        render::SurfaceProgram* p = nullptr;
        ASSERT_NO_THROW(p = &cache.Get(v));
        EXPECT_NE(p->program.Id(), 0u);
        EXPECT_GE(p->color, 0);
        EXPECT_EQ(p->lightColor >= 0, v.lighting != Lighting::None);
        EXPECT_EQ(p->fogParams >= 0, v.fogMode >= 1 && v.fogMode <= 3);
        EXPECT_EQ(p->alphaCutoff >= 0, v.cutout);
        EXPECT_EQ(&cache.Get(v), p);
    }
    EXPECT_EQ(cache.Size(), 2u * 2 * 5 * 2 * 7);
}

}  // namespace
