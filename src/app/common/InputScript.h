#pragma once
// Scripted pointer and key input, read by the game's --input and by soccer-sim. One event a line,
// "#" starts a comment:
//
//   N down|move|up X Y           at frame N (frames count from 1) the finger goes down, moves or
//                                lifts at pixel (X, Y) from the bottom-left
//   N key escape|backspace|space|return
//
// Matches time their input by what happens on the pitch, not by frame, so a script may also say:
//
//   wait ready | kick | STATE    hold the following lines until the match graph next enters the
//                                ready screen (Ready, VsReady), a kick-awaited state (ShootIdle,
//                                VsShootIdle) or the named state
//   +N down|move|up POINT        N frames after the last wait ended (frames of the game's step)
//   +N key K
//   +N swipe POINT POINT [spin DEG] [frames F]
//                                a whole swipe from the first point to the second, bowed for a spin
//                                of DEG degrees (positive bows right of an upward swipe), drawn over
//                                F frames (default 10)
//
// A POINT is pixels from the bottom-left ("X Y" after down/move/up, "X,Y" in a swipe) or a place in
// the match, found when the line is played and seen through the match camera: @ball, @keeper (his
// chest), @wall (the middle of the wall), @target (the target's centre), @goal:X,Y (X metres across
// from the middle of the goal, Y metres up, on the goal line); @keeper, @wall and @target take an
// offset in metres across and up, as in @target:0.3,-0.2. Lines play in order; frame numbers may not
// go back between two waits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace app {

struct ScriptPoint {
    enum class Kind { Pixels, Ball, Keeper, Wall, Target, Goal };
    Kind kind = Kind::Pixels;
    engine::Vec2 value{0};  // pixels, goal-mouth metres (Goal) or an offset in metres
};

struct ScriptLine {
    enum class Kind { Wait, Down, Move, Up, Key, Swipe };
    Kind kind = Kind::Down;
    int lineNo = 0;
    bool relative = false;  // frame counts from the last wait
    int64_t frame = 0;
    std::string state;  // Wait: "ready", "kick" or a state name
    std::string key;    // Key
    ScriptPoint from, to;  // Down/Move/Up use `from`
    float spin = 0;
    int frames = 10;
};

// On a bad line returns nothing and sets `error` to "line N: reason".
std::optional<std::vector<ScriptLine>> ParseInputScript(const std::string& text, std::string& error);

}  // namespace app
