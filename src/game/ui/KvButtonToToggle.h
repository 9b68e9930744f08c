#pragma once
// Buttons that open and close a stocked screen. A radio toggle closes its siblings when it opens;
// a covering toggle first clears the screens that would lie over its own.
#include <string>
#include <vector>

#include "game/ui/KvButtonToAction.h"

class KvButtonToToggleBase : public KvButtonToAction {
  public:
    std::string toggleObjectName;
    engine::Handle<engine::GameObject> toggelObject;
    std::string arg;
    bool enableTogether = false;   // open the toggled screens when this button appears
    bool disableTogether = false;  // close them when it goes
    bool startAndDisable = false;  // close them when it appears (without enableTogether)

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The next stocked object of toggleObjectName (if any), then toggelObject (if set).
    std::vector<engine::GameObject*> Targets();
    void Open(engine::GameObject* obj) const;
    static void Close(engine::GameObject* obj);

  private:
    void OpenAll();
    void CloseAll();
};

class KvButtonToRadioToggle : public KvButtonToToggleBase {
  public:
    std::vector<std::string> siblingToggleObjName;
    std::vector<engine::Handle<engine::GameObject>> siblingToggleObj;

    void ButtonAct() override;
};

class KvButtonToToggleObject : public KvButtonToToggleBase {
  public:
    std::vector<std::string> coveredObjectNames;

    void ButtonAct() override;
};
