/*
 * Fills an Options from the command line in one pass from left to right, starting from the
 * defaults in the struct. The first bad argument ends the parse with a message in error and no
 * Options. Combinations that clash are tested after the loop, once every argument has been seen. A
 * repeated option overwrites the earlier one, except --screenshot-at, which adds to a list.
 */
#include "app/common/Options.h"

#include "app/common/ArgReader.h"

namespace app {

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    // Starts at 1 to step over the program's own name in argv[0].
    ArgReader args(argc, argv, 1);
    while (args.Next()) {
        const std::string& a = args.Arg();
        // Fetches the value that belongs to the current option. Callers return without a message
        // of their own, so they rely on Value() for the text in error.
        auto value = [&](std::string& out) { return args.Value(out, error); };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a wrong argument later in the line still fails the
            // call.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is accepted and means no limit.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--frame-time") {
            if (!value(v)) return std::nullopt;
            // The negated range refuses NaN along with 0 and anything above 1; exactly 1 passes.
            if (!ParseNumber(v, o.frameTime) || !(o.frameTime > 0 && o.frameTime <= 1)) {
                error = "--frame-time takes seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
            // Needed because an explicit 1/60 equals the default, so frameTime alone cannot show
            // whether the option was given.
            o.frameTimeSet = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // There is no range test here: the limits in the message are those of the 32-bit seed
            // field that ParseNumber fills.
            if (!ParseNumber(v, o.seed)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            // The path is stored as given; whether it exists is not checked at this point.
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content-dir") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.inputScript)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            // The missing "x" has to be tested first. With x at npos, x + 1 wraps to 0 and both
            // substrings would be the whole text, so "800" would read as 800 by 800. For
            // "1280x720" the "x" is at 4, giving 1280 and 720.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
                o.height > 8192) {
                error = "--size takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--fps") {
            if (!value(v)) return std::nullopt;
            // 0 is inside the range because it stands for no cap.
            if (!ParseNumber(v, o.fpsCap) || o.fpsCap < 0 || o.fpsCap > 1000) {
                error = "--fps takes frames a second from 0 (no cap) to 1000, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--no-vsync") {
            o.vsync = false;
        } else if (a == "--audio") {
            if (!value(o.audio)) return std::nullopt;
            // The option is written before it is checked, which does no harm since a failure
            // discards the whole Options.
            if (o.audio != "auto" && o.audio != "device" && o.audio != "null") {
                error = "--audio takes auto, device or null, not '" + o.audio + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--screenshot-at") {
            int64_t frame = 0;
            if (!value(v)) return std::nullopt;
            // This option takes two values. The frame is checked before the path is fetched, so a
            // bad number is reported even when the path is missing too.
            if (!ParseNumber(v, frame) || frame < 1) {
                error = "--screenshot-at takes a frame number from 1, not '" + v + "'";
                return std::nullopt;
            }
            std::string path;
            if (!value(path)) return std::nullopt;
            // Entries keep the order of the command line and are not sorted by frame.
            o.screenshotsAt.emplace_back(frame, path);
        } else if (a == "--timings") {
            o.timings = true;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop because the two options may come in either order.
    if (o.headless && (!o.screenshot.empty() || !o.screenshotsAt.empty())) {
        error = "screenshots need a window: drop --headless";
        return std::nullopt;
    }
    // "auto" and "null" are accepted together with --headless; an explicit request for the device
    // is refused.
    if (o.headless && o.audio == "device") {
        error = "--headless plays no sound: drop --audio device";
        return std::nullopt;
    }
    return o;
}

// The text is written by hand and repeats defaults such as 1280x720 and 60, so a change to an
// option or its default in Options has to be made here too.
std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --help, --version     this text; the game's version\n"
           "  --headless            no window and no sound, at a fixed frame time\n"
           "  --frames N            quit after N frames (0: when the game quits)\n"
           "  --frame-time S        the game clock steps S seconds a frame (default: real time in\n"
           "                        a window, 1/60 headless and with --input)\n"
           "  --seed N              the shared random generator's seed\n"
           "  --input FILE          scripted pointer and key input (frame, down/move/up x y, key name)\n"
           "  --data-dir DIR        where the save file and preferences live\n"
           "  --content-dir DIR     the game's content folder\n"
           "  --lang CODE           the language (en, ko, ja)\n"
           "  --size WxH            window size in pixels (default 1280x720)\n"
           "  --fps N               frame-rate cap (default 60, 0: none)\n"
           "  --no-vsync            do not wait for the display's refresh\n"
           "  --audio auto|device|null   sound device (auto: the device when one opens)\n"
           "  --screenshot PATH     save a PNG after the last frame\n"
           "  --screenshot-at N PATH     save a PNG after frame N (repeatable)\n"
           "  --timings             print frame-time figures at exit\n";
}

}  // namespace app
