#pragma once
// Closes its object after a time: back to its pool when it is a pooled instance, else deactivated.
#include <string>

#include "platform/engine/Component.h"

class KvSimpleDespawn : public engine::Component {
public:
    float destroyTime = 0;  // seconds after enabling; 0 never closes by itself
    std::string poolName;
    bool disableToDespawn = false;  // a pooled instance that is disabled goes back to its pool
    bool isRealTime = false;
    bool isDespawned = false;
    float disableTime = 0;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Quit();

private:
    float Now() const;
    bool IsPooled() const;
};
