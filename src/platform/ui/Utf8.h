#pragma once
// Just enough UTF-8 to measure and break Korean, Japanese and accented texts.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::ui {

struct CodePoint {
    uint32_t value;
    size_t byteBegin, byteEnd;
};

// Bytes that are not valid UTF-8 come out one at a time as U+FFFD.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

}  // namespace engine::ui
