#pragma once
// A record body that is one key-value table (see KvFileTable.h for the value kinds), with its own
// merge operations for when a newer shipped version of the record arrives.
#include "game/persistence/KvFileTable.h"
#include "platform/serial/ClassDescription.h"

namespace kv {

// The library name the game's own stored classes record.
inline constexpr const char* kKvFileLibrary = "SoccerSwipe";

class KvFileBodyHashtable {
  public:
    KvTable fileBody;

    KvFileBodyHashtable() = default;
    explicit KvFileBodyHashtable(KvTable body) : fileBody(std::move(body)) {}

    // Holds a copy of `newData` in place of everything it held (nothing when newData is null).
    void versionOverwrite(const KvTable* newData);
    // Gains the keys of `newData` it lacks; keeps its own values for the others.
    void versionAppend(const KvTable* newData);
    // As versionAppend, then drops the keys `newData` lacks.
    void versionUpdate(const KvTable* newData);

    bool operator==(const KvFileBodyHashtable&) const = default;

    static const serial::ClassDescription<KvFileBodyHashtable>& SerialDescription();
};

}  // namespace kv
