/*
 * Turns script text into a list of ScriptLine records in one pass, stopping at the first line it
 * cannot accept. Each text line is cut at "#", split on whitespace and read either as a wait or as
 * a frame number followed by an event. Points go through Token, which hands places to Anchor and
 * pixel pairs to Pair, and both end in Number. Places are checked for spelling here but not looked
 * up, because the match they refer to exists when the line is played.
 */
#include "app/common/InputScript.h"

#include <cstdlib>
#include <sstream>

namespace app {

namespace {

// The whole string has to be a number, so "12px" fails because end stops at "p". The empty test is
// needed because strtof leaves end on the terminator of "", which would otherwise pass as 0. The
// output is written even when the result is false.
bool Number(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end && *end == 0;
}

// Splits at the first comma, so "1,2,3" leaves "2,3" for the second number and fails. When the
// second number is bad, out.x has already changed.
bool Pair(const std::string& s, engine::Vec2& out) {
    const auto comma = s.find(',');
    return comma != std::string::npos && Number(s.substr(0, comma), out.x) && Number(s.substr(comma + 1), out.y);
}

// "@name" or "@name:X,Y"; false with a reason for anything else that starts with '@'.
bool Anchor(const std::string& s, ScriptPoint& p, std::string& why) {
    const auto colon = s.find(':');
    // For "@goal:2.5,1.8" the colon is at 5, so four characters from index 1 give "goal". Without
    // a colon the name runs to the end.
    const std::string name = s.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    if (name == "ball") p.kind = ScriptPoint::Kind::Ball;
    else if (name == "keeper") p.kind = ScriptPoint::Kind::Keeper;
    else if (name == "wall") p.kind = ScriptPoint::Kind::Wall;
    else if (name == "target") p.kind = ScriptPoint::Kind::Target;
    else if (name == "goal") p.kind = ScriptPoint::Kind::Goal;
    else {
        why = "unknown place '" + s + "' (@ball, @keeper, @wall, @target or @goal:X,Y)";
        return false;
    }
    // A place without a colon keeps this zero, which means no offset.
    p.value = engine::Vec2(0);
    if (colon != std::string::npos) {
        // The ball is tested first, so even "@ball:0,0" is refused.
        if (p.kind == ScriptPoint::Kind::Ball || !Pair(s.substr(colon + 1), p.value)) {
            why = "'" + s + "' takes " + (p.kind == ScriptPoint::Kind::Ball ? "no offset" : "X,Y in metres");
            return false;
        }
    } else if (p.kind == ScriptPoint::Kind::Goal) {
        why = "@goal needs X,Y in metres, as in @goal:2.5,1.8";
        return false;
    }
    return true;
}

// One token: "X,Y" pixels or an anchor.
bool Token(const std::string& s, ScriptPoint& p, std::string& why) {
    // The "@" alone decides the branch, so a misspelt place gets Anchor's reason and not the
    // general one below.
    if (!s.empty() && s[0] == '@') return Anchor(s, p, why);
    p.kind = ScriptPoint::Kind::Pixels;
    if (Pair(s, p.value)) return true;
    why = "expected a point (X,Y or @place), got '" + s + "'";
    return false;
}

}  // namespace

// Text with nothing but blank lines and comments succeeds with an empty vector; nullopt means a
// bad line. The error string is left alone on success.
std::optional<std::vector<ScriptLine>> ParseInputScript(const std::string& text, std::string& error) {
    std::vector<ScriptLine> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    int64_t lastFrame = 0;  // of the last absolute line since the last wait
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in a message matches the one in a text
        // editor.
        ++lineNo;
        // Cut before the words are split, so a "#" in the middle of a word also starts a comment.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream ls(raw);
        std::vector<std::string> t;
        for (std::string w; ls >> w;) t.push_back(w);
        if (t.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        ScriptLine l;
        l.lineNo = lineNo;
        if (t[0] == "wait") {
            if (t.size() != 2) return fail("wait takes one state (ready, kick or a state name)");
            l.kind = ScriptLine::Kind::Wait;
            l.state = t[1];
            // The order check begins again after a wait, so the next absolute frame may be lower
            // than the ones before it.
            lastFrame = 0;
            out.push_back(l);
            continue;
        }
        std::string f = t[0];
        // Words from the stream are never empty, so f[0] exists. A lone "+" leaves f empty, which
        // the check after strtoll catches.
        if (f[0] == '+') {
            l.relative = true;
            f = f.substr(1);
        }
        char* end = nullptr;
        l.frame = std::strtoll(f.c_str(), &end, 10);
        if (f.empty() || !end || *end) return fail("expected a frame number, +N or wait");
        // "+0" passes the next check and means the very frame on which the wait ended, while
        // absolute frames have no 0.
        if (!l.relative && l.frame < 1) return fail("frames count from 1");
        if (l.relative && l.frame < 0) return fail("+N counts forward");
        // Lines play in order, so an earlier frame after a later one would wait for it silently.
        if (!l.relative) {
            // Equal frames are allowed, so several events can share one: 10 then 10 passes, 10
            // then 9 fails. Relative lines neither use nor change lastFrame.
            if (l.frame < lastFrame)
                return fail("frame " + std::to_string(l.frame) + " comes after frame " + std::to_string(lastFrame));
            lastFrame = l.frame;
        }
        if (t.size() < 2) return fail("expected an event after the frame");
        const std::string& kind = t[1];
        std::string why;
        if (kind == "down" || kind == "move" || kind == "up") {
            l.kind = kind == "down" ? ScriptLine::Kind::Down : kind == "move" ? ScriptLine::Kind::Move : ScriptLine::Kind::Up;
            // The word count picks the form: "5 down 100 200" has four words and gives pixels, "5
            // down @ball" has three and goes to Token. The four-word form leaves from.kind at its
            // default, Pixels.
            if (t.size() == 4) {
                if (!Number(t[2], l.from.value.x) || !Number(t[3], l.from.value.y))
                    return fail("expected x and y after '" + kind + "'");
            } else if (t.size() == 3) {
                if (!Token(t[2], l.from, why)) return fail(why);
            } else {
                return fail("expected x and y after '" + kind + "'");
            }
        } else if (kind == "key") {
            l.kind = ScriptLine::Kind::Key;
            if (t.size() != 3) return fail("expected a key after 'key'");
            l.key = t[2];
            if (l.key != "escape" && l.key != "backspace" && l.key != "space" && l.key != "return")
                return fail("unknown key '" + l.key + "'");
        } else if (kind == "swipe") {
            l.kind = ScriptLine::Kind::Swipe;
            if (t.size() < 4) return fail("swipe takes two points");
            // The second point is not read if the first one fails, so the reason belongs to the
            // first bad point.
            if (!Token(t[2], l.from, why) || !Token(t[3], l.to, why)) return fail(why);
            // Options are name and value pairs after the two points. In "+5 swipe @ball @goal:2,1
            // spin 20 frames 15" they start at words 4 and 6. A repeated option overwrites the
            // earlier value.
            for (size_t i = 4; i < t.size(); i += 2) {
                if (i + 1 >= t.size()) return fail("'" + t[i] + "' needs a value");
                float v = 0;
                if (!Number(t[i + 1], v)) return fail("'" + t[i] + "' takes a number, not '" + t[i + 1] + "'");
                if (t[i] == "spin") {
                    // Written as a negated range so that "nan", which strtof can read, is refused
                    // as well. The limits themselves, -80 and 80, are outside.
                    if (!(v > -80 && v < 80)) return fail("spin lies between -80 and 80 degrees");
                    l.spin = v;
                } else if (t[i] == "frames") {
                    // The value was read as a float, so a fraction is found by truncating: 10.5
                    // becomes 10 and differs. The range is tested first, which keeps huge values
                    // away from the cast.
                    if (v < 2 || v > 80 || v != static_cast<int>(v)) return fail("frames takes 2 to 80");
                    l.frames = static_cast<int>(v);
                } else {
                    return fail("unknown swipe option '" + t[i] + "' (spin, frames)");
                }
            }
        } else {
            return fail("unknown event '" + kind + "'");
        }
        out.push_back(l);
    }
    return out;
}

}  // namespace app
