/*
 * Turns marked-up text into styled runs in three passes. Tokenize cuts the source into text and
 * tag tokens, Match marks the tags that pair up, and ParseRichText walks the tokens with a stack
 * of styles and hands the visible characters to Append. Tokens hold views into the source, so the
 * source must outlive them; the finished RichText owns its strings.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace engine::ui {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Token {
    enum Type { Text, Open, Close } type = Text;
    TagKind kind = TagKind::Bold;
    std::string_view source;  // the characters, for text and for tags shown as text
    Color color;
    int size = 0;
    bool matched = false;
};

// Strips one pair of equal quotes. The length check keeps a lone quote from counting as both ends
// of a pair.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the tag whose '<' is at the start of `s`; false when it is not one of ours.
bool ReadTag(std::string_view s, Token& tok) {
    const size_t close = s.find('>');
    if (close == std::string_view::npos) return false;
    std::string_view body = s.substr(1, close - 1);
    // A second '<' before the '>' means the tag starts later: in "<<b>" the first '<' stays text
    // and Tokenize finds <b> at the next character.
    if (body.find('<') != std::string_view::npos) return false;
    tok.source = s.substr(0, close + 1);
    if (!body.empty() && body.front() == '/') {
        body.remove_prefix(1);
        tok.type = Token::Close;
        if (body == "b")
            tok.kind = TagKind::Bold;
        else if (body == "i")
            tok.kind = TagKind::Italic;
        else if (body == "color")
            tok.kind = TagKind::Color;
        else if (body == "size")
            tok.kind = TagKind::Size;
        else
            return false;
        return true;
    }
    tok.type = Token::Open;
    if (body == "b") {
        tok.kind = TagKind::Bold;
        return true;
    }
    if (body == "i") {
        tok.kind = TagKind::Italic;
        return true;
    }
    const size_t eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = body.substr(0, eq), value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        tok.kind = TagKind::Color;
        return ParseColor(std::string(value), tok.color);
    }
    if (name == "size") {
        tok.kind = TagKind::Size;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), tok.size);
        // The whole value must be a positive number that fits an int, so "12px", "-3" and "" leave
        // the tag as text.
        return ec == std::errc() && end == value.data() + value.size() && tok.size > 0;
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t textStart = 0, i = 0;
    // Emits the text gathered since the last tag; adjacent tags leave nothing between them and add
    // no token.
    auto flush = [&](size_t end) {
        if (end <= textStart) return;
        Token text;
        text.source = s.substr(textStart, end - textStart);
        out.push_back(text);
    };
    while (i < s.size()) {
        // A fresh token for each try, since ReadTag may fill in part of it before refusing.
        Token tag;
        if (s[i] == '<' && ReadTag(s.substr(i), tag)) {
            flush(i);
            out.push_back(tag);
            i += tag.source.size();
            textStart = i;
        } else {
            ++i;
        }
    }
    flush(s.size());
    return out;
}

// Pairs each closing tag with the innermost open tag when it is of the same kind.
void Match(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting. A closing tag of another kind removes nothing: in
    // "<b><i>x</b></i>" the </b> meets <i> and stays unmatched, </i> then closes <i>, and both
    // bold tags are shown as text.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::Open) {
            open.push_back(i);
        } else if (t.type == Token::Close && !open.empty() && tokens[open.back()].kind == t.kind) {
            t.matched = tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
}

void Append(RichText& out, std::string_view text, const RunStyle& style) {
    if (text.empty()) return;
    out.plain.append(text);
    // Joins neighbours of equal style, so "a<b></b>c" gives the single run "ac".
    if (!out.runs.empty() && out.runs.back().style == style)
        out.runs.back().text.append(text);
    else
        out.runs.push_back({std::string(text), style});
}

}  // namespace

RichText ParseRichText(std::string_view source) {
    std::vector<Token> tokens = Tokenize(source);
    Match(tokens);
    RichText out;
    std::vector<RunStyle> styles{RunStyle{}};
    for (const Token& t : tokens) {
        if (t.type == Token::Text || !t.matched) {
            Append(out, t.source, styles.back());
            continue;
        }
        if (t.type == Token::Close) {
            // Matched tags are properly nested, so this removes the style its own opening tag
            // pushed and never the base style.
            styles.pop_back();
            continue;
        }
        // Starts from the enclosing style, so <b> inside <size=20> is bold at size 20.
        RunStyle s = styles.back();
        switch (t.kind) {
            case TagKind::Bold:
                s.bold = true;
                break;
            case TagKind::Italic:
                s.italic = true;
                break;
            case TagKind::Color:
                s.color = t.color;
                break;
            case TagKind::Size:
                s.size = t.size;
                break;
        }
        styles.push_back(s);
    }
    return out;
}

RichText PlainRichText(std::string_view source) {
    RichText out;
    Append(out, source, RunStyle{});
    return out;
}

}  // namespace engine::ui
