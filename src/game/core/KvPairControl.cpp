/*
 * Copies a pair into its two labels, skipping a label that is not set.
 */
#include "game/core/KvPairControl.h"

#include <string>

void KvPairControl::init(const KvStringIntPair& pair) {
    if (key) key->SetText(pair.key);
    if (val) val->SetText(std::to_string(pair.val));
}
