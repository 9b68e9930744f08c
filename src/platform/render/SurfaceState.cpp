// The surface shader's uniforms and the GL state that goes with a style.
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/RendererState.h"
#include "platform/scene/Light.h"
#include "platform/scene/RenderSettings.h"

namespace render {

void GlRenderer::State::SetView(const engine::Mat4& view, const engine::Mat4& viewProj) {
    glUniformMatrix4fv(program->Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(program->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
}

void GlRenderer::State::SetModel(const engine::Mat4& model) {
    glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(program->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
    // A mirrored object turns its triangles over; keep its outside the front.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

void GlRenderer::State::SetSurface(const SurfaceStyle& style, GLuint texture, bool coverage) {
    glUniform4f(program->Uniform("uColor"), style.color.r, style.color.g, style.color.b, style.color.a);
    glUniform1i(program->Uniform("uLit"), style.lit ? 1 : 0);
    glUniform1i(program->Uniform("uCoverage"), coverage ? 1 : 0);
    glUniform1f(program->Uniform("uAlphaCutoff"), style.alphaCutoff);
    glUniform4f(program->Uniform("uUvTransform"), style.uvScale.x, style.uvScale.y, style.uvOffset.x,
                style.uvOffset.y);
    glUniform1i(program->Uniform("uAdditive"), style.blend == Blend::Additive ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    switch (style.blend) {
        case Blend::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case Blend::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case Blend::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    if (style.twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void GlRenderer::State::SetEnvironment(bool enabled) {
    const engine::RenderSettings& rs = engine::RenderSettings::Current();
    engine::Vec3 direction(0, -1, 0), color(0);
    if (enabled)
        for (const engine::Light* light : engine::Light::AllEnabled())
            if (light->type == engine::LightType::Directional && light->gameObject()->ActiveInHierarchy()) {
                direction = glm::normalize(light->Direction());
                color = engine::Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
                break;
            }
    glUniform3f(program->Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(program->Uniform("uLightColor"), color.x, color.y, color.z);
    const float k = rs.ambientIntensity;
    glUniform1i(program->Uniform("uTrilight"), rs.ambientMode == engine::AmbientMode::Trilight ? 1 : 0);
    glUniform3f(program->Uniform("uAmbientSky"), rs.ambientSkyColor.r * k, rs.ambientSkyColor.g * k,
                rs.ambientSkyColor.b * k);
    glUniform3f(program->Uniform("uAmbientEquator"), rs.ambientEquatorColor.r * k,
                rs.ambientEquatorColor.g * k, rs.ambientEquatorColor.b * k);
    glUniform3f(program->Uniform("uAmbientGround"), rs.ambientGroundColor.r * k, rs.ambientGroundColor.g * k,
                rs.ambientGroundColor.b * k);
    glUniform1i(program->Uniform("uFogMode"), enabled && rs.fog ? static_cast<int>(rs.fogMode) : 0);
    glUniform3f(program->Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glUniform3f(program->Uniform("uFogParams"), rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
}

void GlRenderer::State::DrawList(render::DrawList& list, const SurfaceStyle& style) {
    if (list.Empty()) return;
    stream.Upload(list.vertices);
    for (const DrawRun& run : list.runs) {
        SetSurface(style, run.state.texture ? run.state.texture : textures.White().id, run.state.coverage);
        stream.DrawRange(run.first, run.count);
        ++drawCalls;
    }
    list.Clear();
}

}  // namespace render
