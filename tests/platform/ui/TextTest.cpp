/*
 * Checks how Text measures, wraps, fits, aligns and truncates, against numbers worked out by hand
 * from the default font metrics. Tests build a label with MakeText, then change the component or
 * its rect and ask again; no frame runs in between, so an answer has to reflect the fields as they
 * are at the call. Line breaks are compared as plain strings through Lines, positions and styles
 * on the layout itself.
 */
#include "UITestSupport.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

// The default metrics: half an em per Latin character, a full em for Hangul, lines 1.2 em apart.
class TextBoxes : public UITest {
  protected:
    Text* MakeText(const std::string& s, Vec2 box, int size = 20) {
        Canvas* canvas = MakeCanvas();
        RectTransform* rt = MakeRect(canvas, "Label", Vec2(0.5f), Vec2(0.5f), Vec2(0), box);
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = size;
        return t;
    }
    // Joins the segments of a line, so a change of style inside it does not show; an empty line
    // gives an empty string.
    static std::vector<std::string> Lines(const TextLayout& l) {
        std::vector<std::string> out;
        for (const auto& line : l.lines) {
            std::string s;
            for (const auto& seg : line.segments) s += seg.text;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextBoxes, PreferredSizesMeasureStyledRunsAndWrapAtTheRectWidth) {
    Text* t = MakeText("<size=40>ab</size>cd", Vec2(1000, 100));
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 2 * 20 + 2 * 10);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 48);  // the tall run sets the line height
    EXPECT_EQ(t->PlainText(), "abcd");
    t->supportRichText = false;
    EXPECT_EQ(t->PlainText(), "<size=40>ab</size>cd");

    t->text = "hello world foo";
    RectTransform::Find(t->gameObject())->SetSizeDelta(Vec2(100, 100));
    // "hello world" needs 11 x 10 = 110 and breaks at the space; "world foo" needs 90 and stays
    // whole.
    EXPECT_EQ(Lines(t->Layout()), (std::vector<std::string>{"hello", "world foo"}));
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 48);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 150);  // unwrapped
    // Without wrapping the rect's width no longer matters, so the two lines of 24 become one.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 24);
}

TEST_F(TextBoxes, LineBreakingTable) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // The box holds ten Latin characters or five Hangul per line. Its height of 500 is far more
    // than three lines of 24 need, so truncation cannot hide a wrong break.
    const Case cases[] = {
        {"abcdefghijkl", {"abcdefghij", "kl"}},  // a word wider than the box breaks anywhere
        {"one\ntwo", {"one", "two"}},
        {"ab\n\ncd", {"ab", "", "cd"}},
        {"0123456789 x", {"0123456789", "x"}},  // the space at the edge goes
        {"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88\xEB\xB0\x94",  // six Hangul, 20 each
         {"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88", "\xEB\xB0\x94"}},
        {"ab <b>cdefgh</b> ij", {"ab cdefgh", "ij"}},
    };
    for (const Case& c : cases) {
        Text* t = MakeText(c.text, Vec2(100, 500));
        EXPECT_EQ(Lines(t->Layout()), c.lines) << c.text;
    }
}

TEST_F(TextBoxes, BestFitPicksTheLargestSizeThatFits) {
    Text* t = MakeText("hello world", Vec2(100, 30));
    // While best fit is on, fontSize is no ceiling: "hi" below resolves to 25 although the label
    // was made with 20.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 12;
    t->resizeTextMaxSize = 40;
    // 11 characters at half an em fit 100 wide up to size 18; size 19 would wrap to two lines of 22.8.
    EXPECT_EQ(t->ResolvedFontSize(), 18);
    t->text = "hi";
    EXPECT_EQ(t->ResolvedFontSize(), 25);  // now the height decides: 1.2 x 25 = 30
    t->text = "far too long a text for such a small box, even at the smallest size";
    EXPECT_EQ(t->ResolvedFontSize(), 12);  // nothing fits: the minimum
    // Best fit leaves fontSize itself alone, so switching it off brings back 20.
    t->resizeTextForBestFit = false;
    EXPECT_EQ(t->ResolvedFontSize(), 20);
}

TEST_F(TextBoxes, AlignmentSpacingAndTruncation) {
    Text* t = MakeText("abcde\nab", Vec2(100, 60));
    t->alignment = TextAnchor::MiddleCenter;
    t->lineSpacing = 1.25f;  // 30 per line
    TextLayout l = t->Layout();
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_FLOAT_EQ(l.lines[0].height, 30);
    // Centred lines get half the free width: (100 - 50) / 2 = 25 and (100 - 20) / 2 = 40. Two
    // lines of 30 fill the height of 60, so the first starts at 0.
    EXPECT_FLOAT_EQ(l.lines[0].x, 25);
    EXPECT_FLOAT_EQ(l.lines[1].x, 40);
    EXPECT_FLOAT_EQ(l.lines[0].y, 0);
    t->alignment = TextAnchor::LowerRight;
    RectTransform::Find(t->gameObject())->SetSizeDelta(Vec2(100, 100));
    l = t->Layout();
    // y runs down from the top of the box: 100 - 60 leaves 40 above the block. The 20 wide "ab"
    // ends at the right edge, so it starts at 80.
    EXPECT_FLOAT_EQ(l.lines[0].y, 40);
    EXPECT_FLOAT_EQ(l.lines[1].x, 80);

    // 45 has room for one line of 30 but not for 60, so the second line is dropped whole and the
    // layout says so.
    RectTransform::Find(t->gameObject())->SetSizeDelta(Vec2(100, 45));
    l = t->Layout();
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_TRUE(l.truncated);
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(t->Layout().lines.size(), 2u);
}

TEST_F(TextBoxes, InstalledMetricsReplaceTheApproximation) {
    // Any font but "big" would measure 3 for "abc", so a width of 90 proves that the label's font
    // name reaches the metrics. The fixed 7 likewise shows that line height comes from here and
    // not from the font size.
    struct Wide : FontMetrics {
        float Advance(uint32_t, const FontFace& f) const override { return f.font == "big" ? 30.f : 1.f; }
        float LineHeight(const FontFace&) const override { return 7; }
    };
    FontMetrics::SetCurrent(std::make_shared<Wide>());
    Text* t = MakeText("abc", Vec2(1000, 100));
    t->font = "big";
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 90);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 7);
    // Null brings the default metrics back, and the same label must measure 3 x 10 again, so no
    // earlier width may be kept.
    FontMetrics::SetCurrent(nullptr);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 30);
}

TEST_F(TextBoxes, SegmentsCarryTheResolvedStyle) {
    Text* t = MakeText("a<color=red><b>b</b></color>", Vec2(1000, 100));
    t->fontStyle = FontStyle::Italic;
    const TextLayout l = t->Layout();
    // The ASSERT checks end the test before a missing line, segment or colour is accessed.
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].segments.size(), 2u);
    const auto& b = l.lines[0].segments[1];
    EXPECT_EQ(b.text, "b");
    // The markup sets no size, so the label's 20 is filled in; bold from the tag and italic from
    // the label add up.
    EXPECT_EQ(b.style.size, 20);
    EXPECT_TRUE(b.style.bold);
    EXPECT_TRUE(b.style.italic);
    ASSERT_TRUE(b.style.color.has_value());
    EXPECT_EQ(*b.style.color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(b.x, 10);
    EXPECT_FALSE(l.lines[0].segments[0].style.color.has_value());  // drawn in the text's own colour
}

}  // namespace
}  // namespace uitest
