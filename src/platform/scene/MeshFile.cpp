/*
 * Turns mesh text into a Mesh in one pass over its lines, followed by a finishing step. Statement
 * collects positions, texture coordinates and normals in lists of their own, and faces pick from
 * them by number; a mesh vertex comes into being when a face first uses a combination. Shape
 * offsets are kept by position until the vertices are final, then Finish spreads them out and
 * fills in normals and bounds. The first bad line stops the run, and its reason comes back with
 * the line number.
 */
#include "platform/scene/MeshFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::MeshFile {
namespace {

// Limits that keep a damaged file from asking for absurd amounts of memory.
constexpr size_t kMaxEntries = 1u << 22;

// The words of one line, split where a stream would split them (the C locale's white space). A
// stream per line was most of the cost of reading a mesh.
class Words {
  public:
    // Keeps a view, not a copy, so the line's text must outlive this object and the words taken
    // from it.
    explicit Words(std::string_view line) : _rest(line) {}
    bool Next(std::string_view& word) {
        SkipSpace();
        if (_rest.empty()) return false;
        size_t n = 0;
        while (n < _rest.size() && !IsSpace(_rest[n])) ++n;
        word = _rest.substr(0, n);
        _rest.remove_prefix(n);
        return true;
    }
    // What is left of the line after the white space that starts it.
    std::string_view Rest() {
        SkipSpace();
        return _rest;
    }

  private:
    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    void SkipSpace() {
        while (!_rest.empty() && IsSpace(_rest.front())) _rest.remove_prefix(1);
    }
    std::string_view _rest;
};

// Key for sharing vertices: two corners become one vertex only when position, texture and normal
// numbers all agree. Comparing all three fields is what keeps seams and hard edges apart.
struct Corner {
    int v = 0, vt = -1, vn = -1;  // 0-based; -1 when absent
    bool operator<(const Corner& o) const { return std::tie(v, vt, vn) < std::tie(o.v, o.vt, o.vn); }
};

class Parser {
  public:
    Parser(const std::string& text, const std::string& name) : _text(text) { _mesh->name = name; }

    std::shared_ptr<Mesh> Run(std::string& error) {
        // Lines as getline gives them: a last line without its newline still counts, an empty
        // tail after the last newline does not.
        for (size_t at = 0; at < _text.size();) {
            // On a last line without a newline, find gives npos and min brings it back to the
            // text's size. For "v 0 0 0" (7 characters) end is 7 and the next start is 8, which
            // ends the loop.
            const size_t end = std::min(_text.find('\n', at), _text.size());
            const std::string_view line = _text.substr(at, end - at);
            at = end + 1;
            ++_line;
            if (!Statement(line)) {
                error = "line " + std::to_string(_line) + ": " + _error;
                return nullptr;
            }
        }
        Finish();
        // Checked after Finish, because the uv, normals and blend shapes reach the mesh there.
        // Text without faces passes and gives an empty mesh.
        error = _mesh->Validate();
        if (!error.empty()) return nullptr;
        return _mesh;
    }

  private:
    bool Fail(std::string what) {
        _error = std::move(what);
        return false;
    }

    // from_chars takes no leading '+', so it is stepped over first. Requiring p == e refuses
    // "1.5x", and isfinite refuses "inf" and "nan", which from_chars accepts.
    static bool Number(std::string_view s, float& out) {
        const char* b = s.data();
        const char* e = s.data() + s.size();
        if (b != e && *b == '+') ++b;
        auto [p, ec] = std::from_chars(b, e, out);
        return ec == std::errc() && p == e && std::isfinite(out);
    }

    // Writes n floats in a row from `out`; callers pass the address of x and rely on y and z lying
    // right behind it.
    bool Floats(Words& ss, float* out, int n) {
        for (int i = 0; i < n; ++i) {
            std::string_view tok;
            if (!ss.Next(tok) || !Number(tok, out[i]))
                return Fail("expected " + std::to_string(n) + " numbers");
        }
        return true;
    }

    // A 1-based or negative reference into a list of `count` entries; -1 when bad.
    static int Index(std::string_view s, size_t count) {
        // With 4 entries, "1" gives 0 and "-1" gives 4 - 1 = 3, while "0" and "5" are refused. The
        // count is the number of entries read so far, so an entry must stand above the line that
        // refers to it.
        long v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size() || v == 0) return -1;
        const long i = v > 0 ? v - 1 : static_cast<long>(count) + v;
        return (i >= 0 && i < static_cast<long>(count)) ? static_cast<int>(i) : -1;
    }

    bool ReadCorner(std::string_view tok, Corner& c) {
        const size_t s1 = tok.find('/');
        // In "3//2" the slashes are at 1 and 2, so the texture part is empty and vt stays -1. A
        // second slash, however, must be followed by a normal number.
        const size_t s2 = s1 == std::string_view::npos ? std::string_view::npos : tok.find('/', s1 + 1);
        c.v = Index(tok.substr(0, s1), _positions.size());
        if (c.v < 0) return Fail("bad position number in '" + std::string(tok) + "'");
        if (s1 != std::string_view::npos) {
            const std::string_view t =
                tok.substr(s1 + 1, s2 == std::string_view::npos ? std::string_view::npos : s2 - s1 - 1);
            if (!t.empty() && (c.vt = Index(t, _uvs.size())) < 0)
                return Fail("bad texture number in '" + std::string(tok) + "'");
        }
        if (s2 != std::string_view::npos) {
            if ((c.vn = Index(tok.substr(s2 + 1), _normals.size())) < 0)
                return Fail("bad normal number in '" + std::string(tok) + "'");
        }
        return true;
    }

    // Returns the vertex already made for this combination or appends a new one. A cube's position
    // used with three different normals becomes three vertices. The vertices, _uvOf, _normalOf and
    // _positionOf grow together, so one index fits all four.
    uint32_t VertexFor(const Corner& c) {
        auto it = _vertexOf.find(c);
        if (it != _vertexOf.end()) return it->second;
        const uint32_t index = static_cast<uint32_t>(_mesh->vertices.size());
        _mesh->vertices.push_back(_positions[static_cast<size_t>(c.v)]);
        _uvOf.push_back(c.vt >= 0 ? _uvs[static_cast<size_t>(c.vt)] : Vec2(0));
        _normalOf.push_back(c.vn >= 0 ? _normals[static_cast<size_t>(c.vn)] : Vec3(0));
        _positionOf.push_back(c.v);
        // One corner with a texture number is enough to keep the whole uv list; corners without
        // one then have the zero pushed above. Normals work the same way.
        _anyUv = _anyUv || c.vt >= 0;
        _anyNormal = _anyNormal || c.vn >= 0;
        _vertexOf.emplace(c, index);
        return index;
    }

    bool Statement(std::string_view raw) {
        Words ss(raw.substr(0, raw.find('#')));
        std::string_view kw;
        if (!ss.Next(kw)) return true;
        if (_positions.size() + _uvs.size() + _normals.size() + _mesh->triangles.size() > kMaxEntries)
            return Fail("too many entries");
        if (kw == "v" || kw == "vn") {
            Vec3 p;
            if (!Floats(ss, &p.x, 3)) return false;
            (kw == "v" ? _positions : _normals).push_back(p);
        } else if (kw == "vt") {
            Vec2 t;
            if (!Floats(ss, &t.x, 2)) return false;
            _uvs.push_back(t);
        } else if (kw == "f") {
            std::vector<uint32_t> poly;
            std::string_view tok;
            while (ss.Next(tok)) {
                Corner c;
                if (!ReadCorner(tok, c)) return false;
                poly.push_back(VertexFor(c));
            }
            if (poly.size() < 3) return Fail("a face needs at least three corners");
            // Corners 0 1 2 3 give the triangles (0, 1, 2) and (0, 2, 3), which keep the polygon's
            // winding.
            for (size_t i = 1; i + 1 < poly.size(); ++i)
                _mesh->triangles.insert(_mesh->triangles.end(), {poly[0], poly[i], poly[i + 1]});
            return true;
        } else if (kw == "o") {
            // Takes the rest of the line, so "o Goal Post" keeps its inner space, while a shape's
            // name is a single word.
            std::string_view name = ss.Rest();
            while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.remove_suffix(1);
            if (name.empty()) return Fail("'o' needs a name");
            _mesh->name = std::string(name);
            return true;
        } else if (kw == "shape") {
            std::string_view word;
            if (!ss.Next(word)) return Fail("'shape' needs a name");
            const std::string name(word);
            // GetBlendShapeIndex returns the first match, so a second shape of the same name could
            // not be found by name.
            for (const auto& s : _shapes)
                if (s.first == name) return Fail("shape '" + name + "' appears twice");
            _shapes.push_back({name, {}});
            return true;
        } else if (kw == "d") {
            if (_shapes.empty()) return Fail("'d' outside a shape");
            std::string_view tok;
            if (!ss.Next(tok)) return Fail("'d' needs a position number");
            const int v = Index(tok, _positions.size());
            if (v < 0) return Fail("bad position number '" + std::string(tok) + "'");
            Vec3 d;
            if (!Floats(ss, &d.x, 3)) return false;
            // Several 'd' lines for one position add up: (1, 0, 0) and (0, 2, 0) move it by (1, 2,
            // 0).
            _shapes.back().second[v] += d;
        } else if (kw == "g" || kw == "s" || kw == "usemtl" || kw == "mtllib") {
            return true;
        } else {
            return Fail("unknown statement '" + std::string(kw) + "'");
        }
        // Reached by "v", "vn", "vt" and "d", which have a fixed number of values, so "v 1 2 3 4"
        // is an error.
        std::string_view extra;
        if (ss.Next(extra)) return Fail("unexpected '" + std::string(extra) + "'");
        return true;
    }

    // Must run after the last line: a shape may stand above the faces, and its offset list needs
    // the final vertex count.
    void Finish() {
        if (_anyUv) _mesh->uv = _uvOf;
        if (_anyNormal) {
            _mesh->normals = _normalOf;
        } else {
            // Works per vertex, so corners that share a position but differ in texture number do
            // not smooth into each other.
            _mesh->RecalculateNormals();
        }
        for (auto& [name, offsets] : _shapes) {
            BlendShape shape{name, std::vector<Vec3>(_mesh->vertices.size(), Vec3(0))};
            // If position 2 became vertices 5 and 9, both get its offset, so the surface does not
            // tear at a seam. Positions without a 'd' line keep zero.
            for (size_t i = 0; i < _positionOf.size(); ++i)
                if (auto it = offsets.find(_positionOf[i]); it != offsets.end())
                    shape.deltaVertices[i] = it->second;
            _mesh->blendShapes.push_back(std::move(shape));
        }
        _mesh->RecalculateBounds();
    }

    std::string_view _text;
    int _line = 0;
    std::string _error;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    std::vector<Vec3> _positions, _normals;
    std::vector<Vec2> _uvs;
    std::map<Corner, uint32_t> _vertexOf;
    std::vector<Vec2> _uvOf;
    std::vector<Vec3> _normalOf;
    // The 0-based position each mesh vertex was made from; Finish needs it to hand out shape
    // offsets.
    std::vector<int> _positionOf;
    bool _anyUv = false, _anyNormal = false;
    std::vector<std::pair<std::string, std::map<int, Vec3>>> _shapes;
};

}  // namespace

std::shared_ptr<Mesh> Parse(const std::string& text, const std::string& defaultName, std::string& error) {
    error.clear();
    Parser p(text, defaultName);
    return p.Run(error);
}

}  // namespace engine::MeshFile
