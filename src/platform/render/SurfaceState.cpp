// The surface shader's uniforms and the GL state that goes with a style.
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/RendererState.h"
#include "platform/scene/Light.h"
#include "platform/scene/RenderSettings.h"

namespace render {
namespace {

void SendVec3(GLint at, const engine::Vec3& v) {
    glUniform3f(at, v.x, v.y, v.z);
}

// Drops alpha and does not clamp: 0.8 at an intensity of 2 gives 1.6, and the fragment shader
// clamps only the finished colour.
engine::Vec3 Rgb(const engine::Color& c, float k = 1) {
    return {c.r * k, c.g * k, c.b * k};
}

// If each corner has full alpha, so has each pixel interpolated between them. One corner below 1
// makes the run count as see-through.
bool SolidRun(const std::vector<Vertex>& vertices, const DrawRun& run) {
    for (size_t i = run.first; i < run.first + run.count; ++i)
        if (vertices[i].color.a < 1) return false;
    return true;
}

}  // namespace

GlRenderer::State::Environment GlRenderer::State::SceneEnvironment() {
    const engine::RenderSettings& rs = engine::RenderSettings::Current();
    Environment e;
    // The first enabled directional light on an active object is the only one used. With none, the
    // defaults of Environment stay.
    for (const engine::Light* light : engine::Light::AllEnabled())
        if (light->type == engine::LightType::Directional && light->gameObject()->ActiveInHierarchy()) {
            // The shader takes the dot product with this direction as it comes, so it must have
            // length 1.
            e.lightDirection = glm::normalize(light->Direction());
            e.lightColor = Rgb(light->color, light->intensity);
            break;
        }
    const float k = rs.ambientIntensity;
    e.trilight = rs.ambientMode == engine::AmbientMode::Trilight;
    // Without trilight the shader reads only the sky colour, as the ambient light for all
    // directions.
    e.ambientSky = Rgb(rs.ambientSkyColor, k);
    e.ambientEquator = Rgb(rs.ambientEquatorColor, k);
    e.ambientGround = Rgb(rs.ambientGroundColor, k);
    e.fogMode = rs.fog ? static_cast<int>(rs.fogMode) : 0;
    e.fogColor = Rgb(rs.fogColor);
    e.fogParams = {rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance};
    return e;
}

// Stores the values even when no program is in use yet; UseVariant sends them once there is one.
void GlRenderer::State::SetEnvironment(const Environment& e) {
    environment = e;
    if (!program) return;
    SendVec3(program->lightDirection, e.lightDirection);
    SendVec3(program->lightColor, e.lightColor);
    SendVec3(program->ambientSky, e.ambientSky);
    SendVec3(program->ambientEquator, e.ambientEquator);
    SendVec3(program->ambientGround, e.ambientGround);
    SendVec3(program->fogColor, e.fogColor);
    SendVec3(program->fogParams, e.fogParams);
}

void GlRenderer::State::SetView(const engine::Mat4& v, const engine::Mat4& vp) {
    view = v;
    viewProj = vp;
    if (!program) return;
    glUniformMatrix4fv(program->view, 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(program->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
}

void GlRenderer::State::SetModel(const engine::Mat4& m) {
    model = m;
    // A mirrored object turns its triangles over; keep its outside the front.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
    if (!program) return;
    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of (2, 1,
    // 1) scales normals by (0.5, 1, 1). Their length changes, which the shaders undo by
    // normalising.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
}

// Uniform values belong to a program, so a switch sends view, model and environment again. The
// surface uniforms are not among them: call SetSurface after this.
void GlRenderer::State::UseVariant(const ShaderVariant& variant) {
    SurfaceProgram& p = programs.Get(variant);
    if (&p == program) return;
    program = &p;
    p.program.Use();
    SetView(view, viewProj);
    SetModel(model);
    SetEnvironment(environment);
}

ShaderVariant GlRenderer::State::VariantOf(const SurfaceStyle& style, bool textured, bool stream,
                                           bool flatFaces) const {
    ShaderVariant v;
    v.textured = textured;
    v.vertexColor = stream;
    // Per-vertex light has no flip for back faces, so two-sided surfaces need the per-pixel kind
    // even when their faces are flat.
    if (style.lit) v.lighting = flatFaces && !style.twoSided ? Lighting::PerVertex : Lighting::PerPixel;
    v.trilight = environment.trilight;
    // A cutoff of 0 still turns the cutout variant on; only negative values leave it off.
    v.cutout = style.alphaCutoff >= 0;
    v.fogMode = environment.fogMode;
    v.additiveFog = style.blend == Blend::Additive;
    return v;
}

// Needs a program chosen by UseVariant, since it writes through the pointer without a check.
void GlRenderer::State::SetSurface(const SurfaceStyle& style, GLuint texture) {
    glUniform4f(program->color, style.color.r, style.color.g, style.color.b, style.color.a);
    glUniform1f(program->alphaCutoff, style.alphaCutoff);
    glUniform4f(program->uvTransform, style.uvScale.x, style.uvScale.y, style.uvOffset.x, style.uvOffset.y);
    // Whatever lies below an additive surface already has the veil's colour added; adding it again
    // with each layer would brighten the veil.
    if (style.blend == Blend::Additive)
        glUniform4f(program->tint, 0, 0, 0, tint.a);
    else
        glUniform4f(program->tint, tint.r, tint.g, tint.b, tint.a);
    glBindTexture(GL_TEXTURE_2D, texture);
    switch (style.blend) {
        case Blend::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case Blend::Alpha:
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still depth-tested where the test is on, but don't hide what is
            // drawn after them.
            glDepthMask(GL_FALSE);
            break;
        case Blend::Additive:
            glEnable(GL_BLEND);
            // Adds light to the colour and leaves the alpha in the framebuffer as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    if (style.twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

// Uploads the vertices once and draws each run as a range of them. The list is emptied at the end,
// so the caller can fill it again.
void GlRenderer::State::DrawList(render::DrawList& list, const SurfaceStyle& style) {
    if (list.Empty()) return;
    stream.Upload(list.vertices);
    const GLuint white = textures.White().id;
    for (const DrawRun& run : list.runs) {
        // A run with no texture or the plain white one looks the same without sampling, so it
        // takes the cheaper variant.
        const bool textured = run.state.texture && run.state.texture != white;
        UseVariant(VariantOf(style, textured, true));
        // Repeated for each run because it also turns blending back on after a solid run switched
        // it off.
        SetSurface(style, textured ? run.state.texture : white);
        // Solid colours blend to themselves: skip reading back what they cover (UI backgrounds
        // and panels are most of a menu's pixels). Depth writes stay as the style has them.
        if (style.blend == Blend::Alpha && !textured && style.color.a >= 1 && SolidRun(list.vertices, run))
            glDisable(GL_BLEND);
        stream.DrawRange(run.first, run.count);
        ++drawCalls;
    }
    list.Clear();
}

}  // namespace render
