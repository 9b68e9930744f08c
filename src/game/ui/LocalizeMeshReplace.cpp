/*
 * Awake remembers the authored mesh, and each enable and language switch assigns either that or
 * the mesh of a matching pair. Nothing happens on an object without a mesh filter. The codec below
 * reads and writes the pairs as content.
 */
#include "game/ui/LocalizeMeshReplace.h"

#include "game/ui/LocalizeRecords.h"
#include "platform/scene/Meshes.h"

void KvMeshReplace::Awake() {
    lbl.Reset(GetComponent<engine::MeshFilter>());
    if (lbl) defaultMesh = lbl->mesh;
}

void KvMeshReplace::OnEnable() {
    LocalizeComponent::OnEnable();
    Apply();
}

void KvMeshReplace::Apply() {
    if (!lbl) return;
    const std::string& language = l10n::Language();
    // Starting from the authored mesh, not the current one, undoes the previous language's mesh
    // when the new language has no pair.
    engine::MeshPtr mesh = defaultMesh;
    if (language != defaultLanCode)
        for (const Pair& p : lanMesh)
            if (p.lanCode == language) {
                // A matching pair is final even if its mesh was left unset; the default does not
                // step in.
                mesh = p.mesh;
                break;
            }
    lbl->mesh = mesh;
}

void engine::FieldCodec<KvMeshReplace::Pair>::Read(KvMeshReplace::Pair& out, const nlohmann::json& j,
                                                   LoadContext& ctx) {
    KvMeshReplace::Pair p;
    localize::ReadRecord(j, ctx, "{\"lanCode\": ..., \"mesh\": ...}",
                         {{"lanCode", localize::Into(p.lanCode)}, {"mesh", localize::Into(p.mesh)}});
    // Replaces out entirely, so a record without a mesh member does not keep an earlier mesh.
    out = std::move(p);
}

nlohmann::json engine::FieldCodec<KvMeshReplace::Pair>::Write(const KvMeshReplace::Pair& v,
                                                              SaveContext& ctx) {
    return {{"lanCode", v.lanCode}, {"mesh", FieldCodec<MeshPtr>::Write(v.mesh, ctx)}};
}
