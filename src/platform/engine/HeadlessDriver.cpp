/*
 * Parses a text script into input events and replays them against the engine at a fixed frame
 * time. ParseInputScript checks each line and returns the events ordered by frame; Run walks that
 * list with a cursor, hands the events that are due to Feed, and then steps the engine. Feeding
 * has to come before the step for an event to count in its own frame.
 */
#include "platform/engine/HeadlessDriver.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace engine {

std::optional<std::vector<InputEvent>> ParseInputScript(const std::string& text, std::string& error) {
    std::vector<InputEvent> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Cutting the comment first makes a line that holds only a comment look blank to the check
        // below.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string kind;
        InputEvent e;
        if (!(ls >> e.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(lineNo) + ": expected a frame number";
            return std::nullopt;
        }
        if (e.frame < 1) {
            error = "line " + std::to_string(lineNo) + ": frames count from 1";
            return std::nullopt;
        }
        ls >> kind;
        if (kind == "down" || kind == "move" || kind == "up") {
            e.kind = kind == "down" ? InputEvent::Kind::Down : kind == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up;
            if (!(ls >> e.pos.x >> e.pos.y)) {
                error = "line " + std::to_string(lineNo) + ": expected x and y after '" + kind + "'";
                return std::nullopt;
            }
        } else if (kind == "key") {
            e.kind = InputEvent::Kind::Key;
            ls >> e.key;
            if (e.key != "escape" && e.key != "backspace" && e.key != "space" && e.key != "return") {
                error = "line " + std::to_string(lineNo) + ": unknown key '" + e.key + "'";
                return std::nullopt;
            }
        } else {
            error = "line " + std::to_string(lineNo) + ": unknown event '" + kind + "'";
            return std::nullopt;
        }
        // Leftover text is an error, not ignored: "3 down 10 20 5" fails with "unexpected '5'".
        std::string extra;
        if (ls >> extra) {
            error = "line " + std::to_string(lineNo) + ": unexpected '" + extra + "'";
            return std::nullopt;
        }
        out.push_back(e);
    }
    // Run's cursor needs ascending frames. The sort must be stable so that a down and an up
    // written for the same frame keep their script order.
    std::stable_sort(out.begin(), out.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return out;
}

// Pointer events go to both touch 0 and the mouse, so game code that reads either one reacts to
// the same script.
void HeadlessDriver::Feed(const InputEvent& e) {
    Input& in = _engine.input();
    switch (e.kind) {
        case InputEvent::Kind::Down:
            in.TouchDown(0, e.pos);
            in.MouseDown(0, e.pos);
            break;
        case InputEvent::Kind::Move:
            in.TouchMove(0, e.pos);
            in.MouseMove(e.pos);
            break;
        case InputEvent::Kind::Up:
            in.TouchUp(0, e.pos);
            in.MouseUp(0, e.pos);
            break;
        case InputEvent::Kind::Key: {
            // Whatever is not one of the three names tested becomes Return; ParseInputScript lets
            // no other name but "return" get this far.
            const Key k = e.key == "escape" ? Key::Escape : e.key == "backspace" ? Key::Backspace
                        : e.key == "space"  ? Key::Space : Key::Return;
            in.KeyDown(k);
            in.KeyUp(k);
            break;
        }
    }
}

// Stops at the limit or when the game asks to quit, so the result can be lower than `frames`.
// `input` must be sorted by frame, because an event that is not yet due holds back those behind
// it.
int64_t HeadlessDriver::Run(int64_t frames, int64_t maxFrames) {
    Random::InitState(seed);
    size_t next = 0;
    int64_t n = 0;
    const int64_t limit = frames > 0 ? frames : maxFrames;
    while (n < limit && !_engine.QuitRequested()) {
        // The number of the frame about to run. With frameCount at 4 this is 5: events for frames
        // 3 and 5 are fed now, and one for 6 waits.
        const int64_t frame = _engine.time().frameCount + 1;
        while (next < input.size() && input[next].frame <= frame) Feed(input[next++]);
        _engine.Step(frameTime);
        ++n;
        if (afterFrame) afterFrame(_engine.time().frameCount);
    }
    return n;
}

}  // namespace engine
