#pragma once
// The templates new objects are made from, by name. A template's name is the last part of its
// content path ("templates/ui/dlg" is "dlg"), so screens ask for "dlg" without knowing where the
// file lives.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Value.h"

class PrefabProvider : public engine::Component {
  public:
    static PrefabProvider* Instance() { return _instance.Get(); }

    std::vector<engine::TemplateRef> prefabObject;

    // A second provider removes its whole object.
    void Awake() override;
    // The provider's own object is only a holder: it switches itself off.
    void OnEnable() override;
    void OnDestroy() override;

    // The name a template is looked up by.
    static std::string TemplateName(const engine::TemplateRef& templ);

    // The first template of that name; nullopt for an empty name or no match.
    std::optional<engine::TemplateRef> GetPrefabObject(const std::string& oType) const;
    // Every template of that name in list order; nullopt (never an empty list) when none matches.
    std::optional<std::vector<engine::TemplateRef>> GetPrefabObjects(const std::string& oType) const;

    // An empty template (no path) instances nothing and answers null.
    // A copy of the template, made a child of `parentObject` (KvUtility::setToChild: local pose
    // reset, a UI copy keeps its anchored position and size) and started up with `arg` when given.
    static engine::GameObject* InstancePrefab(const engine::TemplateRef& obj,
                                              const std::optional<engine::Value>& arg = std::nullopt,
                                              engine::GameObject* parentObject = nullptr);
    // The same at `pos` / `rot`; with a parent they become the local position and rotation.
    static engine::GameObject* InstancePrefab(const engine::TemplateRef& obj, const engine::Vec3& pos,
                                              const engine::Quat& rot,
                                              const std::optional<engine::Value>& arg = std::nullopt,
                                              engine::GameObject* parentObject = nullptr);
    // Parent given as a tag: the scene object carrying it (none when empty or not found).
    static engine::GameObject* InstancePrefab(const engine::TemplateRef& obj,
                                              const std::optional<engine::Value>& arg,
                                              const std::string& parentTag);
    // Forms taking a template name look it up with GetPrefabObject first (null without a provider).
    engine::GameObject* InstancePrefab(const std::string& oType,
                                       const std::optional<engine::Value>& arg = std::nullopt,
                                       engine::GameObject* parentObject = nullptr) const;
    engine::GameObject* InstancePrefab(const std::string& oType, const std::optional<engine::Value>& arg,
                                       const std::string& parentTag) const;
    engine::GameObject* InstancePrefab(const std::string& oType, const engine::Vec3& pos,
                                       const engine::Quat& rot,
                                       const std::optional<engine::Value>& arg = std::nullopt,
                                       engine::GameObject* parentObject = nullptr) const;

  private:
    static inline engine::Handle<PrefabProvider> _instance;
};
