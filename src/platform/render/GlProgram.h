#pragma once
// A linked shader program and its uniform locations. Sources are written once for both desktop
// GL 3.3 core and GLES 3.0: the version line and default precision are put in front at compile time.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace render {

class GlProgram {
  public:
    GlProgram() = default;
    // Throws std::runtime_error with the compiler's log when a stage fails.
    GlProgram(const std::string& vertexBody, const std::string& fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;

    GLuint Id() const { return _id; }
    void Use() const { glUseProgram(_id); }
    // -1 for a uniform the compiler dropped; GL ignores writes there.
    GLint Uniform(const char* name);

  private:
    GLuint _id = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};

// "#version 330 core" on desktop GL, "#version 300 es" with high precision on GLES.
std::string ShaderPrelude();

}  // namespace render
