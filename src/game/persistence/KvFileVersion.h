#pragma once
// The version of a record's content: major.minor.build.revision, where build and revision may be
// unset (-1). Stored as the system version class (members _Major, _Minor, _Build, _Revision) so that
// the record's layout is the usual one for a version number.
#include <compare>
#include <cstdint>
#include <string>

#include "platform/serial/ClassDescription.h"

namespace kv {

struct KvFileVersion {
    static constexpr int32_t kUnset = -1;

    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = kUnset;
    int32_t revision = kUnset;

    // Component by component, major first; an unset component is below every set one.
    auto operator<=>(const KvFileVersion&) const = default;

    // "1.2", "1.2.3" or "1.2.3.4": the components that are set.
    std::string ToString() const;

    static const serial::ClassDescription<KvFileVersion>& SerialDescription();
};

}  // namespace kv
