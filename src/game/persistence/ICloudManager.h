#pragma once
// The receiving end of a native cloud plug-in. Only its log hook does anything on this platform:
// the plug-in reports through SetLog, and whoever waits for the answer sets selectAction.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class ICloudManager : public engine::Component {
  public:
    // The manager, made on first use on a new scene object named "ICloudManager".
    static ICloudManager* GetInstance();

    // Called with the reported text and whether it is non-empty.
    std::function<void(const std::string&, bool)> selectAction;

    void Awake() override;
    void OnDestroy() override;

    void SetLog(const std::string& text);
    // Asks the native side for a stored string; there is none off iOS, so nothing happens.
    void GetStringIOS(const std::string& message);

  private:
    static inline engine::Handle<ICloudManager> _instance;
};
