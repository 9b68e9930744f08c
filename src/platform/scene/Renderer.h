#pragma once
// What every drawn thing shares: materials, world bounds, sorting and the visibility flag that
// culling sets. The renderer draws enabled renderers on active objects; the game only reads and
// changes this state.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/scene/Bounds.h"
#include "platform/scene/Material.h"

namespace engine {

void RegisterSceneTypes();

class Renderer : public Component {
  public:
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;  // within a sorting layer, higher draws later (on top)
    std::string sortingLayerName = "Default";

    // Shared materials are the library's objects: a change to one shows wherever it is used.
    MaterialPtr sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    void SetSharedMaterial(MaterialPtr m);
    const std::vector<MaterialPtr>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // This renderer's own copy of its first material, made on first use and kept from then on, so that
    // changing it leaves every other user of the shared material alone. Null when there is none.
    MaterialPtr material();
    // Own copies of every material slot.
    const std::vector<MaterialPtr>& materials();
    // Puts `m` in the first slot as this renderer's own (it is not copied again by material()).
    void SetMaterial(MaterialPtr m);
    bool HasOwnMaterial(size_t slot = 0) const { return slot < _own.size() && _own[slot]; }

    // The box around what this renderer draws, in its own units (before the object's transform).
    virtual Bounds LocalBounds() const { return Bounds(); }
    // The box in world space: the local box through the object's transform (rotation and scale).
    virtual Bounds WorldBounds() const;

    // Whether a camera saw this renderer when culling last ran (see Culling.h). Culling keeps the
    // flag only for renderers whose visibility someone reads: the first read tests this one against
    // the cameras as they stand, and from then on culling tests it every frame.
    bool IsVisible() const;
    void SetVisible(bool visible) { _visible = visible; }
    // Has culling test this renderer every frame from now on, without reading the flag now.
    void WatchVisibility();

    // Every enabled renderer, in enable order.
    static const std::vector<Renderer*>& AllEnabled();
    // The enabled renderers whose visibility has been read or watched.
    static const std::vector<Renderer*>& AllWatched();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    Renderer() = default;

  private:
    friend void RegisterSceneTypes();
    void MakeOwn(size_t slot);

    std::vector<MaterialPtr> _materials;
    std::vector<bool> _own;  // per slot: a copy made for this renderer
    bool _visible = false;
    bool _watched = false;
    // The last world box and what it was made from: culling asks for every renderer every frame,
    // and most of them stand still.
    mutable uint64_t _boundsVersion = 0;
    mutable Bounds _boundsLocal, _boundsWorld;
};

}  // namespace engine
