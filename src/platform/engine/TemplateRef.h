#pragma once
// A template (a content file holding one object tree) named by its content path.
#include <string>

namespace engine {

struct TemplateRef {
    std::string path;
    bool Valid() const { return !path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace engine
