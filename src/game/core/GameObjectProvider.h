#pragma once
// The stock of scene objects the game opens and closes by name: screens, covers, pop-ups, effects
// and the scene state machines. Nothing in the game searches the scene for these; everything asks
// the provider, so a name that is not stocked simply does nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace fsm {
class StateGraphRunner;
}

// Objects with this tag stay in the stock but are never started, quit, disabled or killed by it.
inline constexpr const char* kGOPExceptTag = "GOPExcept";

class GameObjectProvider : public engine::Component {
  public:
    static GameObjectProvider* Instance() { return _instance.Get(); }

    // Content references objects through handles, so a destroyed entry reads as null.
    std::vector<engine::Handle<engine::GameObject>> grabAnchor;  // every direct child is stocked at creation
    std::vector<engine::Handle<fsm::StateGraphRunner>> preparedFSM;  // stocked under their object names
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> objectStock;
    std::map<std::string, int> objectStockReadPoint;  // next index GetObject hands out per name
    std::map<std::string, engine::Handle<fsm::StateGraphRunner>> fsmStock;
    std::vector<engine::Handle<engine::GameObject>> preparedObjects;  // stocked at creation

    // The first provider becomes Instance and stocks its lists; a later one removes itself (its
    // object stays).
    void Awake() override;
    // The provider's own object is only a holder: it switches itself off.
    void OnEnable() override;
    void OnDestroy() override;

    void InsertObject(engine::GameObject* obj);
    void InsertObjectList(const std::vector<engine::GameObject*>& objs);
    void GrabObjectFromAnchor();
    void PreparedObjToStock();
    void PreparedFsmToStock();
    void InsertFSM(fsm::StateGraphRunner* runner);
    fsm::StateGraphRunner* GetFSM(const std::string& fsmName) const;

    // The objects of that name in turn (one cursor per name shared by all callers); null when none.
    engine::GameObject* GetObject(const std::string& oType);
    // The first object of that name, in stock order, that is not itself active; null when none.
    engine::GameObject* GetObjectNotActive(const std::string& oType) const;
    // The stocked list, or null when the name is not stocked. Destroyed entries read as null.
    const std::vector<engine::Handle<engine::GameObject>>* GetObjectList(const std::string& oType) const;
    void RemoveObject(engine::GameObject* obj);

    // Start-up: the object's KvObject Startup(arg) (Startup() without an argument), or activation.
    static void StartupObject(engine::GameObject* obj,
                              const std::optional<engine::Value>& arg = std::nullopt);
    void StartupObject(const std::string& oType, const std::optional<engine::Value>& arg = std::nullopt);
    // Starts every object of the name and each of its direct children; the argument is not passed on.
    void StartupChildObject(const std::string& oType, const std::optional<engine::Value>& arg = std::nullopt);
    // Quit: the object's KvObject Quit(), or deactivation.
    static void QuitObject(engine::GameObject* obj);
    void QuitObject(const std::string& oType);
    void QuitChildObject(const std::string& oType);
    // Deactivates the objects directly, without their KvObject.
    void DisableObject(const std::string& oType);
    void DisableAllActivedObject();
    void DisableAllActivedObject(const std::vector<std::string>& exceptObjct);
    void QuitAllActivedObject();
    void QuitAllActivedObject(const std::vector<std::string>& exceptObjct);
    // Kill: the object's KvObject Kill(), or destruction (0.001 s later while the game clock runs,
    // at once while it is stopped). The stock keeps the entry; it reads as null once destroyed.
    static void KillObject(engine::GameObject* obj);
    void KillObject(const std::string& oType);

    // Instances the template at content path `oType` through the template provider.
    engine::GameObject* InstanceResource(const std::string& oType, const std::optional<engine::Value>& arg,
                                         engine::GameObject* parentObj);
    engine::GameObject* InstanceResource(const std::string& oType, const std::optional<engine::Value>& arg,
                                         const std::string& parentTag);
    engine::GameObject* InstanceResource(const std::string& oType, const engine::Vec3& pos,
                                         const engine::Quat& rot, const std::optional<engine::Value>& arg,
                                         engine::GameObject* parentObj);
    engine::GameObject* InstanceResource(const std::string& oType, const engine::Vec3& pos,
                                         const engine::Quat& rot, const std::optional<engine::Value>& arg,
                                         const std::string& parentTag);

  private:
    static bool IsExcepted(const engine::GameObject* obj);
    template <class F>
    void ForEachOf(const std::string& oType, F&& fn) const;

    static inline engine::Handle<GameObjectProvider> _instance;
};
