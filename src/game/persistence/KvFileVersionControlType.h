#pragma once
// How a newer shipped version of a record is merged into the stored one (KvFileData::versionControl).
// Stored as its 32-bit value.
#include <cstdint>

namespace kv {

enum class KvFileVersionControlType : int32_t {
    KvDefault = 0,
    noControl = 1,
    overwrite = 2,
    append = 3,
    update = 4,
};

}  // namespace kv
