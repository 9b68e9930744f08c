#pragma once
// A mesh that changes with the language (a stadium banner with lettering modelled in): the mesh of
// the first pair for the current language, else the mesh the object was authored with.
#include <string>
#include <vector>

#include "game/ui/LocalizeComponent.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Object.h"
#include "platform/scene/MeshFilter.h"

class KvMeshReplace : public LocalizeComponent {
  public:
    struct Pair {
        std::string lanCode;
        engine::MeshPtr mesh;
    };

    std::string defaultLanCode = "english";
    std::vector<Pair> lanMesh;
    engine::MeshPtr defaultMesh;  // captured from the object at creation
    engine::Handle<engine::MeshFilter> lbl;

    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override { Apply(); }
    void Apply();
};

template <>
struct engine::FieldCodec<KvMeshReplace::Pair> {
    static const char* Name() { return "KvMeshReplacePair"; }
    static void Read(KvMeshReplace::Pair& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const KvMeshReplace::Pair& v, SaveContext& ctx);
};
