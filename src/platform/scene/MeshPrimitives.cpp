/*
 * Builds simple meshes in code and hands them out by name. A maker such as Cube or Capsule
 * describes its surface to a Builder, whose Grid lays out vertices and joins them through Quad and
 * Triangle. Triangle settles the winding from the vertex normals, so makers need correct normals
 * but may give corners in either direction. Table is the one list of names behind Create,
 * IsPrimitive and Names. Create builds a new mesh on each call that finds its name.
 */
#include "platform/scene/MeshPrimitives.h"

#include <cmath>
#include <functional>

namespace engine::MeshPrimitives {
namespace {

constexpr float kPi = 3.14159265358979f;

class Builder {
  public:
    explicit Builder(std::string name) { _mesh->name = std::move(name); }

    uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        _mesh->vertices.push_back(p);
        _mesh->normals.push_back(n);
        _mesh->uv.push_back(uv);
        return static_cast<uint32_t>(_mesh->vertices.size() - 1);
    }

    // Adds the triangle facing its vertices' normals; triangles of no area are left out.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = _mesh->vertices;
        const auto& n = _mesh->normals;
        const Vec3 cr = glm::cross(v[b] - v[a], v[c] - v[a]);
        // The squared length of the cross product is four times the squared area. At a sphere's
        // pole a whole grid row shrinks to a point, so one triangle of each quad there is dropped
        // here.
        if (glm::dot(cr, cr) < 1e-14f) return;
        // Swapping two corners reverses the cross product, which turns the face to the side its
        // normals point to.
        if (glm::dot(cr, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        _mesh->triangles.insert(_mesh->triangles.end(), {a, b, c});
    }
    // The corners must go round the outline, as the quad is cut along a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A grid of (columns + 1) x (rows + 1) vertices from a function of (u, v) in 0..1.
    void Grid(int columns, int rows, const std::function<void(float u, float v, Vec3& p, Vec3& n)>& at) {
        // Vertices may be there already, as when Cylinder adds its caps after the side, so indices
        // start from the current count.
        const uint32_t base = static_cast<uint32_t>(_mesh->vertices.size());
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= columns; ++i) {
                // Both ends are included, so on a round surface the last column lies on the first
                // but has u = 1 instead of 0. Without that repeat the texture would run backwards
                // across the last segment. Both counts must be above zero.
                const float u = static_cast<float>(i) / columns, v = static_cast<float>(j) / rows;
                Vec3 p, n;
                at(u, v, p, n);
                Vertex(p, n, {u, v});
            }
        const uint32_t stride = static_cast<uint32_t>(columns + 1);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                const uint32_t a = base + static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
                // With 2 columns the stride is 3, and the first cell has the corners 0, 1, 4, 3.
                Quad(a, a + 1, a + stride + 1, a + stride);
            }
    }

    // A flat disc or ring around `center` in the plane spanned by `right` and `up`, facing `normal`.
    void Annulus(const Vec3& center, const Vec3& right, const Vec3& up, const Vec3& normal, float outer,
                 float inner, int segments) {
        Grid(segments, 1, [&](float u, float v, Vec3& p, Vec3& n) {
            const float a = u * 2 * kPi;
            // v runs from the inner edge to the outer one; an inner radius of 0 puts the whole
            // first row on the center.
            const float r = inner + (outer - inner) * v;
            p = center + (right * std::cos(a) + up * std::sin(a)) * r;
            n = normal;
        });
        // The planar uv of a disc reads better than the polar one of the grid.
        const size_t count = static_cast<size_t>((segments + 1) * 2);
        auto& verts = _mesh->vertices;
        // Touches only the vertices the Grid call just added, 50 for 24 segments, so the uv of
        // earlier parts stays.
        for (size_t i = verts.size() - count; i < verts.size(); ++i) {
            const Vec3 d = verts[i] - center;
            // At the rim along `right` the dot product equals `outer`, giving 0.5 + 0.5 = 1. This
            // holds for `right` and `up` of unit length.
            _mesh->uv[i] = {0.5f + glm::dot(d, right) / (2 * outer), 0.5f + glm::dot(d, up) / (2 * outer)};
        }
    }

    // A surface of revolution around y from a profile of (radius, height, normal in the rz plane).
    void Revolve(int segments, int rows,
                 const std::function<void(float v, float& radius, float& y, Vec2& normalRY)>& profile) {
        Grid(segments, rows, [&](float u, float v, Vec3& p, Vec3& n) {
            float r, y;
            Vec2 nry;
            profile(v, r, y, nry);
            const float a = u * 2 * kPi;
            const float c = std::cos(a), s = std::sin(a);
            p = {r * c, y, r * s};
            // The profile's normal is turned around y by the same angle as the point.
            n = glm::normalize(Vec3(nry.x * c, nry.y, nry.x * s));
        });
    }

    std::shared_ptr<Mesh> Finish() {
        _mesh->RecalculateBounds();
        // Gives the mesh away and leaves the builder without one, so this must be its last call.
        return std::move(_mesh);
    }

  private:
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
};

std::shared_ptr<Mesh> Cube() {
    Builder b("Cube");
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.f, -1.f}) {
            const Vec3 n = axes[axis] * sign;
            // For axis x these are y and z. Each face gets four vertices of its own, 24 in all,
            // because shared corners could not hold three flat normals.
            const Vec3 r = axes[(axis + 1) % 3], u = axes[(axis + 2) % 3];
            const Vec3 c = n * 0.5f;
            const uint32_t v0 = b.Vertex(c - r * 0.5f - u * 0.5f, n, {0, 0});
            const uint32_t v1 = b.Vertex(c + r * 0.5f - u * 0.5f, n, {1, 0});
            const uint32_t v2 = b.Vertex(c + r * 0.5f + u * 0.5f, n, {1, 1});
            const uint32_t v3 = b.Vertex(c - r * 0.5f + u * 0.5f, n, {0, 1});
            b.Quad(v0, v1, v2, v3);
        }
    return b.Finish();
}

std::shared_ptr<Mesh> Sphere() {
    Builder b("Sphere");
    b.Revolve(24, 16, [](float v, float& r, float& y, Vec2& n) {
        // Latitude runs from -90 to 90 degrees. At v = 0.5 it is 0, which gives the full radius
        // 0.5 at height 0.
        const float lat = (v - 0.5f) * kPi;
        n = {std::cos(lat), std::sin(lat)};
        r = 0.5f * n.x;
        y = 0.5f * n.y;
    });
    return b.Finish();
}

std::shared_ptr<Mesh> Capsule() {
    Builder b("Capsule");
    // Lower half sphere, then the straight part, then the upper half sphere; v splits the profile's
    // length into those three pieces by their lengths, so the uv stretch stays even.
    const float arc = 0.5f * kPi * 0.5f, straight = 1.f, total = arc * 2 + straight;
    b.Revolve(24, 18, [=](float v, float& r, float& y, Vec2& n) {
        // The total is about 2.571, so v = 0.5 gives s = 1.285, which is 0.5 into the straight
        // part and so at height 0. The pieces meet with equal radius, height and normal, leaving
        // no crease, and the capsule spans -1 to 1.
        const float s = v * total;
        if (s <= arc) {
            const float lat = -kPi * 0.5f + (s / arc) * kPi * 0.5f;
            n = {std::cos(lat), std::sin(lat)};
            r = 0.5f * n.x;
            y = -0.5f + 0.5f * n.y;
        } else if (s <= arc + straight) {
            n = {1, 0};
            r = 0.5f;
            y = -0.5f + (s - arc);
        } else {
            const float lat = ((s - arc - straight) / arc) * kPi * 0.5f;
            n = {std::cos(lat), std::sin(lat)};
            r = 0.5f * n.x;
            y = 0.5f + 0.5f * n.y;
        }
    });
    return b.Finish();
}

std::shared_ptr<Mesh> Cylinder() {
    Builder b("Cylinder");
    b.Revolve(24, 1, [](float v, float& r, float& y, Vec2& n) {
        n = {1, 0};
        r = 0.5f;
        y = -1 + 2 * v;
    });
    // The caps bring their own vertices with vertical normals; sharing the side's would round off
    // the shading at the rim.
    b.Annulus({0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.5f, 0, 24);
    b.Annulus({0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 0.5f, 0, 24);
    return b.Finish();
}

std::shared_ptr<Mesh> PlaneMesh() {
    Builder b("Plane");
    b.Grid(10, 10, [](float u, float v, Vec3& p, Vec3& n) {
        p = {(u - 0.5f) * 10, 0, (v - 0.5f) * 10};
        n = {0, 1, 0};
    });
    return b.Finish();
}

std::shared_ptr<Mesh> QuadMesh() {
    Builder b("Quad");
    b.Grid(1, 1, [](float u, float v, Vec3& p, Vec3& n) {
        p = {u - 0.5f, v - 0.5f, 0};
        // Faces -z, towards a viewer looking along +z.
        n = {0, 0, -1};
    });
    return b.Finish();
}

// An `inner` of 0 closes the hole; the triangles that collapse at the center are dropped by
// Triangle.
std::shared_ptr<Mesh> Disc(const char* name, float inner) {
    Builder b(name);
    b.Annulus({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 0.5f, inner, 32);
    return b.Finish();
}

struct Entry {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
};

const std::vector<Entry>& Table() {
    // Made on the first call, so it is ready even when another file's static initializer asks for
    // a mesh.
    static const std::vector<Entry> table = {
        {"Cube", Cube},
        {"Sphere", Sphere},
        {"Capsule", Capsule},
        {"Cylinder", Cylinder},
        {"Plane", PlaneMesh},
        {"Quad", QuadMesh},
        {"Disc", [] { return Disc("Disc", 0); }},
        {"Ring", [] { return Disc("Ring", 0.4f); }},
    };
    return table;
}

}  // namespace

// Names must match exactly, including case; an unknown one gives null.
std::shared_ptr<Mesh> Create(const std::string& name) {
    for (const Entry& e : Table())
        if (e.name == name) return e.make();
    return nullptr;
}

bool IsPrimitive(const std::string& name) {
    for (const Entry& e : Table())
        if (e.name == name) return true;
    return false;
}

const std::vector<std::string>& Names() {
    // Copied from Table once and kept, so the returned reference stays good and the order is the
    // table's.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Entry& e : Table()) n.push_back(e.name);
        return n;
    }();
    return names;
}

}  // namespace engine::MeshPrimitives
