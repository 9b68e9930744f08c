#pragma once
// The text format of mesh files under content/meshes/ (".obj"): a small subset of the common OBJ
// text format plus named blend shapes. One statement a line; '#' starts a comment.
//
//   o NAME            the mesh's name (else the file's name)
//   v X Y Z           a position, in engine coordinates (x right, y up, z forward)
//   vt U V            a texture coordinate
//   vn X Y Z          a normal
//   f A B C ...       a polygon of three or more corners, split into a fan of triangles; a corner is
//                     "v", "v/vt", "v//vn" or "v/vt/vn", 1-based, negative numbers count back from
//                     the latest entry; corners run clockwise seen from the front
//   shape NAME        starts a blend shape
//   d V DX DY DZ      in the current shape, moves position V (numbered as in "f") by (DX, DY, DZ)
//
// "g", "s", "usemtl" and "mtllib" lines are accepted and ignored. Without any "vn" the normals are
// computed from the faces. Blend-shape offsets apply to every vertex made from that position.
#include <memory>
#include <string>

#include "platform/scene/Mesh.h"

namespace engine::MeshFile {

// Null with `error` set ("line N: ...") when the text is not a valid mesh.
std::shared_ptr<Mesh> Parse(const std::string& text, const std::string& defaultName, std::string& error);

}  // namespace engine::MeshFile
