// The match HUD's texts against the fonts the window draws with: a text that does not fit its box
// wraps or is cut ("READ" for "READY"), so every text the bars show must lie on one line inside it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "game/freekick/SingleFreekickTopUI.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/FontSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class HudTextFit : public ::testing::Test {
  protected:
    void SetUp() override {
        _previous = engine::Resources::ContentDir();
        engine::Resources::SetContentDir(KV_CONTENT_DIR);
        app::RegisterAllTypes();
        fonts = std::make_shared<render::FontSet>(render::FindFontFiles());
        ASSERT_TRUE(fonts->Usable());
        engine::ui::FontMetrics::SetCurrent(fonts);
    }
    void TearDown() override {
        engine::ui::FontMetrics::SetCurrent(nullptr);
        engine::Resources::SetContentDir(_previous);
    }

    engine::ui::Text* TextAt(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        EXPECT_TRUE(t) << path;
        return t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    }
    // One line, nothing cut, inside the box.
    static std::string Misfit(engine::ui::Text& text, const std::string& shown, engine::Vec2 box) {
        text.rectTransform()->SetSizeDelta(box);
        text.SetText(shown);
        const engine::ui::TextLayout layout = text.Layout();
        if (layout.truncated || layout.lines.size() != 1 || !layout.Fits(box.x, box.y))
            return "'" + shown + "' takes " + std::to_string(layout.lines.size()) + " lines, " +
                   std::to_string(layout.width) + " x " + std::to_string(layout.height) + " at size " +
                   std::to_string(text.ResolvedFontSize()) + " in " + std::to_string(box.x) + " x " +
                   std::to_string(box.y);
        return "";
    }

    engine::Engine eng;
    std::shared_ptr<render::FontSet> fonts;

  private:
    std::string _previous;
};

// The bar switches the clock's box between a wide one for words and a narrow one for digits; the
// centred text runs past the narrow box, so what matters is that it is whole, on one line, and
// clear of the name on its left and the score on its right.
TEST_F(HudTextFit, TheSingleMatchClockShowsItsWordsAndDigitsWholeBetweenNameAndScore) {
    engine::GameObject* bar = engine::Content::Instantiate("templates/freekick/single-freekick-top");
    engine::ui::Text* clock = TextAt(bar, "Time");
    engine::ui::Text* name = TextAt(bar, "Name");
    engine::ui::Text* score = TextAt(bar, "Score");
    ASSERT_TRUE(clock && name && score);
    auto left = [](engine::ui::Text& t) {
        return t.rectTransform()->AnchoredPosition().x - t.rectTransform()->SizeDelta().x / 2;
    };
    auto right = [](engine::ui::Text& t) {
        return t.rectTransform()->AnchoredPosition().x + t.rectTransform()->SizeDelta().x / 2;
    };
    name->SetText("Player");
    score->SetText("99999");
    const float nameEnd = left(*name) + name->Layout().width;
    const float scoreStart = right(*score) - score->Layout().width;
    struct Case {
        std::string shown;
        engine::Vec2 box;
    };
    const std::vector<Case> cases = {
        {"READY", SingleFreekickTopUI::kWordBox},
        {"Game Over", SingleFreekickTopUI::kWordBox},
        {SingleFreekickTopUI::TimeText(60.f), SingleFreekickTopUI::kDigitBox},
        {SingleFreekickTopUI::TimeText(88.88f), SingleFreekickTopUI::kDigitBox},
        {SingleFreekickTopUI::TimeText(9.99f), SingleFreekickTopUI::kDigitBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        clock->rectTransform()->SetSizeDelta(c.box);
        clock->SetText(c.shown);
        const engine::ui::TextLayout layout = clock->Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FALSE(layout.truncated);
        EXPECT_LE(layout.height, c.box.y);
        const float centre = clock->rectTransform()->AnchoredPosition().x;
        EXPECT_GT(centre - layout.width / 2, nameEnd + 8);
        EXPECT_LT(centre + layout.width / 2, scoreStart - 8);
    }
}

// The other bars' texts at their own boxes, with the longest things they show.
TEST_F(HudTextFit, TheTopBarsShowNamesAndScoresWhole) {
    struct Case {
        std::string templ, path, shown;
    };
    const std::vector<Case> cases = {
        {"templates/freekick/single-freekick-top", "Name", "Player"},
        {"templates/freekick/single-freekick-top", "Score", "99999"},
        {"templates/freekick/freekick-top", "Name", "Player"},
        {"templates/freekick/freekick-top", "Score", "99999"},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = engine::Content::Instantiate(c.templ);
        engine::ui::Text* text = TextAt(root, c.path);
        ASSERT_TRUE(text) << c.templ << " " << c.path;
        EXPECT_EQ(Misfit(*text, c.shown, text->rectTransform()->SizeDelta()), "") << c.templ << " " << c.path;
    }
}

// Every language's line of a string-table key, read straight from the table.
std::vector<std::string> Translations(const std::string& table, const std::string& key) {
    std::ifstream in(std::string(KV_CONTENT_DIR) + "/strings/" + table + ".csv");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (!cells.empty() && cells[0] == key) return {cells.begin() + 1, cells.end()};
    }
    return {};
}

// The match's hints in every language the game ships, in the boxes the templates give them.
TEST_F(HudTextFit, TheMatchHintsFitInEveryLanguage) {
    struct Case {
        std::string templ, path, table, key;
    };
    const std::vector<Case> cases = {
        {"templates/freekick/freekick-ready", "Tap", "menu", "tapToStart"},
        {"templates/freekick/freekick-ready", "Hint", "freekick", "swipeToShoot"},
        {"templates/freekick/freekick-handstroke", "Tap", "menu", "tapToStart"},
        {"templates/freekick/wind-indicator", "Anchor/Label", "freekick", "wind"},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = engine::Content::Instantiate(c.templ);
        engine::ui::Text* text = TextAt(root, c.path);
        ASSERT_TRUE(text) << c.templ << " " << c.path;
        const std::vector<std::string> lines = Translations(c.table, c.key);
        ASSERT_EQ(lines.size(), 9u) << c.key;
        for (const std::string& shown : lines)
            EXPECT_EQ(Misfit(*text, shown, text->rectTransform()->SizeDelta()), "") << c.templ << " " << c.path;
    }
}

}  // namespace
