#pragma once
// Keeps its object alive across scene loads, optionally once per tag.
#include <functional>

#include "platform/engine/Component.h"

class KvPersist : public engine::Component {
public:
    bool killInNotStartScene = false;       // destroy the object when the start flag is not yet set
    bool removeThisIfSameTagExist = false;  // only the first object with this tag survives

    void Awake() override;

    // Whether the application has passed its start flag; the start scene's flag installs the answer.
    static std::function<bool()> startFlagQuery;
};
