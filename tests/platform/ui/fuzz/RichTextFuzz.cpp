// Texts come from string tables and formats the designer writes: markup parsing and line breaking
// must take any bytes. The first two bytes pick the box width and the font size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::ui;
    if (size < 2) return 0;
    const float width = static_cast<float>(data[0]);
    const int fontSize = 1 + data[1] % 64;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const RichText parsed = ParseRichText(text);
    std::string joined;
    for (const TextRun& run : parsed.runs) {
        if (run.text.empty()) std::abort();
        joined += run.text;
    }
    if (joined != parsed.plain || parsed.plain.size() > text.size()) std::abort();

    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.width = width;
    s.height = width;
    s.truncate = (data[1] & 0x80) != 0;
    const TextLayout layout = LayOutText(parsed, s, FontMetrics::Current());
    std::string laidOut;
    for (const LaidOutLine& line : layout.lines)
        for (const LaidOutSegment& seg : line.segments) laidOut += seg.text;
    // Lines only ever drop breaks, wrapping spaces and truncated text.
    if (laidOut.size() > parsed.plain.size()) std::abort();
    return 0;
}
