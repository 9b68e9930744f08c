/*
 * Checks the ways a mesh comes into being: generated as a built-in shape, parsed from OBJ-like
 * text, or found by name in a library that keeps what it has loaded. On a fault, Parse returns
 * null and fills an error string that starts with the line number; the library turns that into a
 * ContentError with the file path in front. Triangles wind clockwise seen from the side they face,
 * both in the generated shapes and where the parser computes normals itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "platform/engine/ContentError.h"
#include "platform/scene/MeshFile.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/Meshes.h"

using namespace engine;

namespace {

// Volume enclosed by a closed mesh (positive when its faces point outward).
float SignedVolume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. For a closed mesh the parts outside cancel out, so it does not matter where
    // the origin lies.
    double v = 0;
    // Stops before a last group of fewer than three indices, so no read goes past the end.
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vec3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                   c = m.vertices[m.triangles[t + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

TEST(MeshPrimitives, ShapesHaveTheirSizesFacesTowardTheirNormalsAndCloseWhereSolid) {
    const float pi = 3.14159265f;
    // The round solids have radius 0.5. The capsule is a cylinder of height 1, about 0.785, plus
    // two half spheres that make one sphere, about 0.524: 1.309 in all.
    struct Case {
        const char* name;
        Vec3 size;
        float volume;  // 0 for flat shapes
    } cases[] = {
        {"Cube", {1, 1, 1}, 1},
        {"Sphere", {1, 1, 1}, pi / 6},
        {"Capsule", {1, 2, 1}, pi * 0.25f * 1 + pi / 6},
        {"Cylinder", {1, 2, 1}, pi * 0.25f * 2},
        {"Plane", {10, 0, 10}, 0},
        {"Quad", {1, 1, 0}, 0},
        {"Disc", {1, 1, 0}, 0},
        {"Ring", {1, 1, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = MeshPrimitives::Create(c.name);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name, c.name);
        EXPECT_EQ(m->Validate(), "");
        EXPECT_GT(m->TriangleCount(), 0);
        const Vec3 size = m->LocalBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        int wrong = 0;
        for (size_t t = 0; t < m->triangles.size(); t += 3) {
            const uint32_t a = m->triangles[t], b = m->triangles[t + 1], cc = m->triangles[t + 2];
            const Vec3 face = glm::cross(m->vertices[b] - m->vertices[a], m->vertices[cc] - m->vertices[a]);
            // A triangle with no area gives a zero cross product, and the <= counts it as wrong
            // too.
            if (glm::dot(face, m->normals[a] + m->normals[b] + m->normals[cc]) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "triangles wound against their normals";
        for (const Vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1, 1e-4f);
        // Polygon approximations of round shapes lose a little volume.
        if (c.volume > 0) {
            // For the sphere this allows about 0.021 either side of 0.524. Faces pointing inward
            // would make the volume negative and fail.
            EXPECT_NEAR(SignedVolume(*m), c.volume, c.volume * 0.04f);
        }
    }
    EXPECT_EQ(MeshPrimitives::Create("Teapot"), nullptr);
}

TEST(MeshPrimitives, FlatShapesFaceTheDefaultView) {
    for (const char* name : {"Quad", "Disc", "Ring"}) {
        auto m = MeshPrimitives::Create(name);
        for (const Vec3& n : m->normals) EXPECT_EQ(n, Vec3(0, 0, -1)) << name;
    }
    const auto plane = MeshPrimitives::Create("Plane");
    for (const Vec3& n : plane->normals) EXPECT_EQ(n, Vec3(0, 1, 0));
    // The ring has a hole: nothing lies nearer the centre than its inner radius.
    const auto ring = MeshPrimitives::Create("Ring");
    for (const Vec3& v : ring->vertices) EXPECT_GE(glm::length(v), 0.4f - 1e-5f);
}

TEST(MeshFile, PolygonsFanIntoTrianglesWithSharedCorners) {
    std::string error;
    // The first face has four corners and fans into (0, 1, 2) and (0, 2, 3); -1 counts back from
    // the end of each list, so it means the fourth position and uv. The second face adds one
    // triangle, and its bare '2' becomes vertex 4.
    auto m = MeshFile::Parse(R"(# a square, one polygon
o tile
v -1 0 -1
v -1 0 1
v 1 0 1
v 1 0 -1
vt 0 0
vt 0 1
vt 1 1
vt 1 0
vn 0 1 0
f 1/1/1 2/2/1 3/3/1 -1/-1/-1
f 1/1/1 3/3/1 2
)",
                             "file", error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name, "tile");
    EXPECT_EQ(m->TriangleCount(), 3);
    EXPECT_EQ(m->VertexCount(), 5)
        << "the same corner makes one vertex; '2' without uv and normal is another";
    EXPECT_EQ(m->triangles[3], 0u);
    EXPECT_EQ(m->triangles[5], 3u);
    EXPECT_EQ(m->uv[2], Vec2(1, 1));
    EXPECT_EQ(m->LocalBounds().Size(), Vec3(2, 0, 2));
}

TEST(MeshFile, NormalsComputedWhenAbsentAndBlendShapesFollowPositions) {
    std::string error;
    // No 'o' line is given, so the mesh takes the name passed in. A 'd' line belongs to the shape
    // opened last and numbers vertices from 1, with -1 meaning the last.
    auto m = MeshFile::Parse(R"(v 0 0 0
v 0 1 0
v 1 0 0
f 1 2 3
shape smile
d 2 0 0.5 0
shape frown
d -1 0 0 1
)",
                             "face", error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name, "face");
    EXPECT_EQ(m->normals[0], Vec3(0, 0, -1)) << "clockwise seen from -z faces -z";
    ASSERT_EQ(m->BlendShapeCount(), 2);
    EXPECT_EQ(m->GetBlendShapeIndex("frown"), 1);
    EXPECT_EQ(m->GetBlendShapeIndex("wink"), -1);
    // Vertices without a 'd' line keep a zero offset, so the list is as long as the vertex list.
    EXPECT_EQ(m->blendShapes[0].deltaVertices, (std::vector<Vec3>{{0, 0, 0}, {0, 0.5f, 0}, {0, 0, 0}}));
    EXPECT_EQ(m->blendShapes[1].deltaVertices[2], Vec3(0, 0, 1));
}

// Files written elsewhere separate words with tabs and other white space, end lines with CR LF and
// may lack the last newline: all read as the plain file does, names keep their inner spaces.
TEST(MeshFile, WhiteSpaceAndLineEndsOfOtherWritersReadTheSame) {
    const std::string plain = "o big tile\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0.5 1\nf 1/1 2/1 3/1\n";
    const char* variants[] = {
        "o big tile\r\nv 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nvt 0.5 1\r\nf 1/1 2/1 3/1\r\n",
        "o \t big tile \r\nv\t0\t0\t0\nv 1 0 0 # right\n\v v 0 +1 0\f\n\fvt 0.5 1\n\nf 1/1 2/1 3/1",
        "# header\n\no big tile  \nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0.5 1\nf 1/1 2/1 3/1\n\n\n",
    };
    std::string error;
    const auto want = MeshFile::Parse(plain, "m", error);
    ASSERT_TRUE(want) << error;
    // The second variant has tabs, vertical tabs, form feeds, a trailing comment and a plus sign,
    // and no final newline.
    for (const char* text : variants) {
        const auto got = MeshFile::Parse(text, "m", error);
        ASSERT_TRUE(got) << error << " in " << text;
        EXPECT_EQ(got->name, "big tile");
        EXPECT_EQ(got->vertices, want->vertices);
        EXPECT_EQ(got->uv, want->uv);
        EXPECT_EQ(got->triangles, want->triangles);
    }
    // CR LF counts as one line end, and blank lines are counted too, so the reported number
    // matches the line in the file.
    EXPECT_EQ(MeshFile::Parse("v 0 0 0\r\nv 1 0\r\n", "m", error), nullptr);
    EXPECT_EQ(error, "line 2: expected 3 numbers");
    EXPECT_EQ(MeshFile::Parse("v 0 0 0\n\no \t\r\n", "m", error), nullptr);
    EXPECT_EQ(error, "line 3: 'o' needs a name");
    EXPECT_EQ(MeshFile::Parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 4", "m", error), nullptr);
    EXPECT_EQ(error, "line 4: bad position number in '4'") << "a last line without its newline";
}

TEST(MeshFile, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"v 1 2\n", "line 1: expected 3 numbers"},
        {"v 0 0 0\nv 1 x 0\n", "line 2: expected 3 numbers"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "line 4: bad position number in '9'"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/4 2 3\n", "line 4: bad texture number in '1/4'"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs at least three corners"},
        {"v 0 0 0\nd 1 0 0 0\n", "line 2: 'd' outside a shape"},
        {"shape a\nshape a\n", "line 2: shape 'a' appears twice"},
        {"v 0 0 0 extra\n", "line 1: unexpected 'extra'"},
        {"vp 1 2 3\n", "line 1: unknown statement 'vp'"},
        {"v 0 0 inf\n", "line 1: expected 3 numbers"},
    };
    // The fault sits on the last line of each text, so a wrong line count would show. A non-finite
    // value such as inf is refused just as 'x' is.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(MeshFile::Parse(c.text, "m", error), nullptr) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // These statements are accepted, and a text without any vertices still gives a mesh.
    EXPECT_TRUE(MeshFile::Parse("g group\ns off\nusemtl x\nmtllib y\n", "m", error)) << error;
}

using MeshLibrary = scenetest::SceneTest;

TEST_F(MeshLibrary, FindsShapesFilesAndAddedMeshesOnce) {
    Write("meshes/head01.obj", "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n");
    Write("models/ball.obj", "v 0 0 0\nv 0 2 0\nv 2 0 0\nf 1 2 3\n");
    Write("meshes/broken.obj", "v 0 0\n");

    EXPECT_EQ(Meshes::Find("Cube"), Meshes::Find("Cube")) << "built-in shapes are made once";
    auto head = Meshes::Find("head01");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name, "head01");
    EXPECT_EQ(Meshes::Find("head01"), head);
    EXPECT_EQ(Meshes::Find("meshes/head01"), head) << "one mesh whichever name finds it";
    EXPECT_EQ(Meshes::Find("models/ball")->LocalBounds().Size(), Vec3(2, 2, 0));
    EXPECT_EQ(Meshes::Find("nothing"), nullptr);
    EXPECT_THROW(Meshes::Get("nothing"), ContentError);
    try {
        // Null means that nothing was found; a file that exists but cannot be parsed throws even
        // from Find.
        Meshes::Find("broken");
        ADD_FAILURE() << "a broken mesh file must throw";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "meshes/broken.obj: line 1: expected 3 numbers");
    }

    auto made = std::make_shared<Mesh>();
    Meshes::Add("custom", made);
    EXPECT_EQ(Meshes::Find("custom"), made);
    EXPECT_EQ(Meshes::NameOf(made), "custom");
    EXPECT_EQ(Meshes::NameOf(head), "head01");

    // Unloading reads the file again, so a changed file shows.
    Write("meshes/head01.obj", "v 0 0 0\nv 0 3 0\nv 1 0 0\nf 1 2 3\n");
    // The file has changed, but the mesh already loaded is still returned until it is unloaded.
    EXPECT_EQ(Meshes::Find("head01"), head);
    Meshes::Unload("head01");
    EXPECT_EQ(Meshes::Find("meshes/head01")->LocalBounds().Size().y, 3) << "unloaded under every name";
}

}  // namespace
