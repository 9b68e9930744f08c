#pragma once
// Opens or closes other objects when its own object is shown or hidden: named ones through the
// object provider, referenced ones directly.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class KvSimpleEnable : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> targetList;
    std::vector<std::string> targetString;  // names stocked by the object provider
    bool onEnableExec = true;
    bool onDiableExec = false;
    bool enableTarget = true;  // open (true) or close (false) the targets

    void OnEnable() override;
    void OnDisable() override;
    void Exec();
};
