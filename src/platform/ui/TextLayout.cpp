/*
 * Flattens the styled runs into one list of measured glyphs, so that lines can break without
 * regard to run borders. BreakLines splits that list into ranges, and LayOutText rebuilds segments
 * from each range, starting a new one where the run changes. Truncation and alignment come last,
 * because they need the finished line heights and widths.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace engine::ui {
namespace {

struct Glyph {
    uint32_t cp;
    size_t run;
    size_t byteBegin, byteEnd;  // within the run's text
    float advance;
};

// Covers the glyphs from begin up to but not including end; a line break character belongs to no
// line.
struct LineRange {
    size_t begin, end;
    bool wrapped;  // ended by a wrap rather than a line break or the end
};

// A run's own size replaces the text's, while bold and italic add up: a run cannot switch off the
// text's bold.
FontFace FaceOf(const RunStyle& style, const TextLayoutSettings& s) {
    return {s.font, style.size > 0 ? style.size : s.fontSize, s.bold || style.bold, s.italic || style.italic};
}

std::vector<LineRange> BreakLines(const std::vector<Glyph>& g, const TextLayoutSettings& s) {
    std::vector<LineRange> lines;
    // The slack absorbs rounding, so a box exactly as wide as its text does not wrap it.
    const float limit = s.width + 1e-3f;
    size_t start = 0;
    float w = 0;
    bool haveBreak = false;
    size_t lastBreak = 0;  // a space to break at, or a wide character to break after
    for (size_t i = 0; i < g.size(); ++i) {
        const uint32_t cp = g[i].cp;
        if (cp == '\n') {
            lines.push_back({start, i, false});
            start = i + 1, w = 0, haveBreak = false;
            continue;
        }
        // Wrapping needs at least one glyph on the line, so a glyph wider than the box still gets
        // placed and the loop moves on.
        if (s.wrap && i > start && w + g[i].advance > limit) {
            // A space that does not fit ends the line and is dropped.
            if (cp == ' ') {
                lines.push_back({start, i, true});
                start = i + 1, w = 0, haveBreak = false;
                continue;
            }
            if (haveBreak) {
                const bool atSpace = g[lastBreak].cp == ' ';
                // A space at the break is left out of both lines; a wide character stays on the
                // line it ends.
                lines.push_back({start, atSpace ? lastBreak : lastBreak + 1, true});
                start = lastBreak + 1, haveBreak = false;
                w = 0;
                // The glyphs after the break move to the new line, so its width is summed again.
                // With advances of 10 and a width of 50, "ab cdefgh" overflows at e: "ab" is
                // closed and c and d carry over as 20. The line then overflows at h with no break
                // left, giving "ab", "cdefg" and "h".
                for (size_t k = start; k < i; ++k) w += g[k].advance;
            }
            if (i > start && w + g[i].advance > limit) {  // one word wider than the box
                lines.push_back({start, i, true});
                start = i, w = 0;
            }
        }
        w += g[i].advance;
        if (cp == ' ' || IsWideCodePoint(cp)) haveBreak = true, lastBreak = i;
    }
    // Added even when empty, so empty text has one line and a final line break opens another.
    lines.push_back({start, g.size(), false});
    return lines;
}

}  // namespace

TextLayout LayOutText(const RichText& text, const TextLayoutSettings& s, const FontMetrics& metrics) {
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < text.runs.size(); ++r) {
        const FontFace face = FaceOf(text.runs[r].style, s);
        for (const CodePoint& cp : DecodeUtf8(text.runs[r].text))
            glyphs.push_back({cp.value, r, cp.byteBegin, cp.byteEnd,
                              cp.value == '\n' ? 0.f : metrics.Advance(cp.value, face)});
    }
    const float baseLine = metrics.LineHeight(FaceOf(RunStyle{}, s)) * s.lineSpacing;

    TextLayout out;
    for (const LineRange& range : BreakLines(glyphs, s)) {
        size_t end = range.end;
        // Spaces left before a wrap would shift centred or right-aligned lines; those before a
        // line break are kept.
        if (range.wrapped)
            while (end > range.begin && glyphs[end - 1].cp == ' ') --end;
        LaidOutLine line;
        // A line with no glyphs takes the height of the text's own font; others take their tallest
        // run.
        line.height = range.begin == end ? baseLine : 0;
        for (size_t i = range.begin; i < end; ++i) {
            const Glyph& gl = glyphs[i];
            const TextRun& run = text.runs[gl.run];
            // The previous glyph is on this line whenever a segment exists, so i - 1 is in range.
            if (line.segments.empty() || glyphs[i - 1].run != gl.run) {
                const FontFace face = FaceOf(run.style, s);
                RunStyle style = run.style;
                style.size = face.size, style.bold = face.bold, style.italic = face.italic;
                line.segments.push_back({"", style, line.width, 0});
                line.height = std::max(line.height, metrics.LineHeight(face) * s.lineSpacing);
            }
            LaidOutSegment& seg = line.segments.back();
            seg.text.append(run.text, gl.byteBegin, gl.byteEnd - gl.byteBegin);
            seg.width += gl.advance;
            line.width += gl.advance;
        }
        // Summed before truncation, so Fits judges the whole text.
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
    }

    if (s.truncate) {
        float used = 0;
        size_t keep = 0;
        // Stops at the first line that does not fit, so a box lower than the first line keeps
        // none.
        while (keep < out.lines.size() && used + out.lines[keep].height <= s.height + 1e-3f)
            used += out.lines[keep++].height;
        out.truncated = keep < out.lines.size();
        out.lines.resize(keep);
    }
    float block = 0;
    for (const auto& l : out.lines) block += l.height;
    // In a box 100 high, a 40 high block at align.y 0.5 starts at 30. A block taller than the box
    // gets a negative start unless aligned to the top.
    float y = (s.height - block) * (1 - s.align.y);
    for (auto& l : out.lines) {
        l.x = (s.width - l.width) * s.align.x;
        l.y = y;
        y += l.height;
    }
    return out;
}

}  // namespace engine::ui
