#pragma once
// Shows one name-value pair on two labels.
#include "game/core/KvPair.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class KvPairControl : public engine::Component {
public:
    engine::Handle<engine::ui::Text> key;
    engine::Handle<engine::ui::Text> val;

    void init(const KvStringIntPair& pair);
};
