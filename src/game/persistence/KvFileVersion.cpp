/*
 * Renders a version as dotted text and gives the serializer its four numbers under the member
 * names of the stored class.
 */
#include "game/persistence/KvFileVersion.h"

namespace kv {

std::string KvFileVersion::ToString() const {
    std::string text = std::to_string(major);
    for (int32_t part : {minor, build, revision}) {
        // Stops at the first unset part, so 1, 2, -1, -1 gives "1.2", and nothing after a gap is
        // printed.
        if (part == kUnset) break;
        text += '.';
        text += std::to_string(part);
    }
    return text;
}

const serial::ClassDescription<KvFileVersion>& KvFileVersion::SerialDescription() {
    static const auto d = serial::ClassDescription<KvFileVersion>::System("System.Version")
                              .Field("_Major", &KvFileVersion::major)
                              .Field("_Minor", &KvFileVersion::minor)
                              .Field("_Build", &KvFileVersion::build)
                              .Field("_Revision", &KvFileVersion::revision);
    return d;
}

}  // namespace kv
