/*
 * Translates a material into the plain style the renderer draws with. The shader name is
 * lowercased and searched for known fragments, which settle lighting, blending and culling;
 * colours, texture and cutoff come from the material's properties. The blend mode is settled
 * before the queue, because the queue depends on it.
 */
#include "platform/render/SurfaceStyle.h"

#include <algorithm>
#include <cctype>

namespace render {
namespace {

bool Has(const std::string& haystack, const char* needle) {
    return haystack.find(needle) != std::string::npos;
}

}  // namespace

SurfaceStyle StyleOf(const engine::Material* m) {
    SurfaceStyle s;
    if (!m) return s;
    std::string shader = m->Shader();
    std::transform(shader.begin(), shader.end(), shader.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool particles = Has(shader, "particles");
    // Font materials ("GUI/Text Shader", "Font"); a bare "text" would catch "Unlit/Texture".
    const bool font = Has(shader, "text shader") || Has(shader, "font") || Has(shader, "gui/text");
    s.lit = !(particles || Has(shader, "unlit") || Has(shader, "sprites") || Has(shader, "ui/") ||
              Has(shader, "gui") || Has(shader, "skybox") || font);
    const bool cutout = Has(shader, "cutout");
    // The order matters: "transparent/cutout" matches both later tests and must end up opaque with
    // a cutoff, while "additive" beats both.
    if (Has(shader, "additive"))
        s.blend = Blend::Additive;
    else if (cutout)
        s.blend = Blend::Opaque;  // solid with holes: depth-written, drawn before the blended queue
    else if (m->IsTransparent() || Has(shader, "transparent") || Has(shader, "alpha") ||
             Has(shader, "fade") || Has(shader, "sprites") || Has(shader, "ui/") || font)
        s.blend = Blend::Alpha;
    if (cutout) s.alphaCutoff = m->HasProperty("_Cutoff") ? m->GetFloat("_Cutoff") : 0.5f;
    s.twoSided = particles || Has(shader, "sprites") || Has(shader, "ui/") || Has(shader, "double") ||
                 Has(shader, "cull off") || font;
    s.color = m->GetMainColor();
    if (m->HasProperty("_TintColor")) {
        // Particle shaders double their tint, so that the designers' middle grey means "as is".
        const engine::Color t = m->GetColor("_TintColor");
        // Only alpha is capped at 1: a white particle tint doubles the rgb to 2, which brightens
        // the texture.
        const float k = particles ? 2.f : 1.f;
        s.color = {s.color.r * t.r * k, s.color.g * t.g * k, s.color.b * t.b * k,
                   std::min(1.f, s.color.a * t.a * k)};
    }
    s.texture = m->MainTexture();
    s.uvScale = m->GetTextureScale("_MainTex");
    s.uvOffset = m->GetTextureOffset("_MainTex");
    s.queue = m->RenderQueueValue();
    // Moves a blended surface out of the opaque queues, where it could be drawn before the things
    // behind it.
    if (s.blend != Blend::Opaque)
        s.queue = std::max(s.queue, static_cast<int>(engine::RenderQueue::kTransparent));
    return s;
}

}  // namespace render
