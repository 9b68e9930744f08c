/*
 * Gives the type registry a name for each scene component, pointers to its stored fields and, for
 * some, methods that can be reached by name. RegisterSceneTypes does it all in one pass, with
 * Renderer ahead of the four types that name it as their base. The quoted names stand apart from
 * the C++ identifiers: renaming a member leaves its key alone, while changing a quoted name
 * changes what content has to say. State that a component builds up while running, such as a
 * trail's points, is not listed.
 */
#include "platform/scene/SceneTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSettingsComponent.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/scene/TrailRenderer.h"

namespace engine {

void RegisterSceneTypes() {
    static bool done = false;
    // The flag is set before the registrations rather than after them, so a call made while they
    // run returns at once, as every later call does.
    if (done) return;
    done = true;
    auto& reg = TypeRegistry::Instance();

    reg.Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Method("ResetAspect", &Camera::ResetAspect);

    // The materials entry points straight at the private _materials, which is why Renderer makes
    // this function a friend. A write through the pointer does not pass SetSharedMaterials and
    // leaves _own as it was; HasOwnMaterial reads a slot past the end of _own as not owned.
    reg.Register<Renderer>("Renderer")
        .Field("materials", &Renderer::_materials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Method("IsVisible", &Renderer::IsVisible);

    reg.Register<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
    reg.Register<MeshRenderer>("MeshRenderer").Base<Renderer>();

    // The mesh entry points at _mesh and not at SetSharedMesh, which clears the weights. Stored
    // weights therefore survive whichever of the two fields is written first. The casts pick the
    // overloads that take an index, since a bare address would be ambiguous with those that take a
    // name.
    reg.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::_mesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::_weights)
        .Method("SetBlendShapeWeight", static_cast<void (SkinnedMeshRenderer::*)(int, float)>(
                                           &SkinnedMeshRenderer::SetBlendShapeWeight))
        .Method("GetBlendShapeWeight", static_cast<float (SkinnedMeshRenderer::*)(int) const>(
                                           &SkinnedMeshRenderer::GetBlendShapeWeight));

    // Only the settings are listed. The points and the _lastLaid, _hasLast and _hadPoints
    // bookkeeping stay out, so LateUpdate lays the first point of a new trail wherever the object
    // is by then.
    reg.Register<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Method("Clear", &TrailRenderer::Clear);

    // Unlike a trail's points, the positions of a line are a setting and are registered with the
    // rest.
    reg.Register<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);

    // TextMesh derives from Component and not from Renderer, so it names no base and has no
    // materials entry.
    reg.Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("fontStyle", &TextMesh::fontStyle)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("tabSize", &TextMesh::tabSize)
        .Field("richText", &TextMesh::richText)
        .Field("color", &TextMesh::color)
        .Field("offsetZ", &TextMesh::offsetZ);

    reg.Register<Light>("Light")
        .Field("lightType", &Light::type)  // "type" names the component in content
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("cullingMask", &Light::cullingMask);

    // Writing one of these fields through its pointer runs no code of the component; Apply is
    // registered so that it can be reached by name as well.
    reg.Register<RenderSettingsComponent>("RenderSettingsComponent")
        .Field("applyOnAwake", &RenderSettingsComponent::applyOnAwake)
        .Field("skybox", &RenderSettingsComponent::skybox)
        .Field("ambientMode", &RenderSettingsComponent::ambientMode)
        .Field("ambientSkyColor", &RenderSettingsComponent::ambientSkyColor)
        .Field("ambientEquatorColor", &RenderSettingsComponent::ambientEquatorColor)
        .Field("ambientGroundColor", &RenderSettingsComponent::ambientGroundColor)
        .Field("ambientIntensity", &RenderSettingsComponent::ambientIntensity)
        .Field("fog", &RenderSettingsComponent::fog)
        .Field("fogColor", &RenderSettingsComponent::fogColor)
        .Field("fogMode", &RenderSettingsComponent::fogMode)
        .Field("fogDensity", &RenderSettingsComponent::fogDensity)
        .Field("fogStartDistance", &RenderSettingsComponent::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsComponent::fogEndDistance)
        .Field("lightmapPath", &RenderSettingsComponent::lightmapPath)
        .Method("Apply", &RenderSettingsComponent::Apply);
}

}  // namespace engine
