#pragma once
// Breaks styled text into lines inside a box and places the lines by the alignment. The renderer
// runs the same layout with the real font metrics and draws the segments where it says.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/RichText.h"

namespace engine::ui {

struct TextLayoutSettings {
    std::string font;
    int fontSize = 14;
    bool bold = false, italic = false;
    float lineSpacing = 1;
    bool wrap = true;             // break lines at the box width
    bool truncate = false;        // leave out the lines below the box
    float width = 0, height = 0;  // the box
    Vec2 align{0, 1};             // (0, 1) top left, (0.5, 0.5) centre, (1, 0) bottom right
};

struct LaidOutSegment {
    std::string text;
    RunStyle style;  // size, bold and italic resolved against the text's own
    float x = 0;     // from the start of the line
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutSegment> segments;
    float x = 0;  // from the box's left edge
    float y = 0;  // the line's top, down from the box's top edge
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;  // without the lines truncation left out
    float width = 0;                 // widest line
    float height = 0;                // all lines, truncated or not
    bool truncated = false;
    bool Fits(float w, float h) const { return width <= w + 1e-3f && height <= h + 1e-3f; }
};

TextLayout LayOutText(const RichText& text, const TextLayoutSettings& settings, const FontMetrics& metrics);

}  // namespace engine::ui
