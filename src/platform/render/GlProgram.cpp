/*
 * Builds a GL program from two shader bodies and owns its id. Each body is compiled behind the
 * shared prelude, then both are linked; a failure at either step frees the GL objects made so far
 * and throws with the driver's log.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <utility>

namespace render {
namespace {

GLuint Compile(GLenum stage, const std::string& body) {
    // GLSL wants the version directive before any other code, so a body must not bring its own.
    const std::string source = ShaderPrelude() + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader: " + log);
    }
    return shader;
}

}  // namespace

std::string ShaderPrelude() {
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    // Vertex positions need highp: mediump flattens far geometry on phones.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GlProgram::GlProgram(const std::string& vertexBody, const std::string& fragmentBody) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentBody);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Deleting an attached shader only marks it: GL frees it once the program is gone.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        // A throwing constructor gets no destructor call, so the program has to be deleted here.
        glDeleteProgram(_id);
        _id = 0;
        throw std::runtime_error(std::string("shader link: ") + log);
    }
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

// The source is left with id 0, which its destructor skips, so the program is deleted once.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : _id(std::exchange(other._id, 0)), _uniforms(std::move(other._uniforms)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (_id) glDeleteProgram(_id);
        _id = std::exchange(other._id, 0);
        _uniforms = std::move(other._uniforms);
    }
    return *this;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    const GLint loc = glGetUniformLocation(_id, name);
    // A location of -1 is cached too, which spares repeated driver queries for a dropped uniform.
    _uniforms.emplace(name, loc);
    return loc;
}

}  // namespace render
