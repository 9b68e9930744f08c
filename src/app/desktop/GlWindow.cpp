/*
 * Opens an SDL window with an OpenGL context, trying each context kind in turn, and releases them
 * in reverse order. The size, swap and interval calls work on that window, so Open must have
 * succeeded first.
 */
#include "app/desktop/GlWindow.h"

#include <epoxy/gl.h>

namespace desktop {

GlWindow::~GlWindow() {
    // The context goes before its window and the window before the video subsystem; the checks let
    // a window that never opened, or opened only in part, be destroyed too.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    // The mouse is the pointer and real fingers are touches: neither is made up from the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Hints are set before video starts, so they already hold when the first events arrive.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A click that gives the window focus is also a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Recorded at once, so the destructor shuts video down even if no context can be made below.
    _videoInit = true;

    struct Attempt {
        int profile, major, minor;
        const char* name;
    };
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
                                {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"}};
    std::string reasons;
    for (const Attempt& a : attempts) {
        // SDL reads these attributes when it creates the window, so each attempt sets them first
        // and makes a new window instead of reusing the last one.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            reasons += std::string(a.name) + ": " + SDL_GetError() + "; ";
            continue;
        }
        _context = SDL_GL_CreateContext(_window);
        if (_context && SDL_GL_MakeCurrent(_window, _context) == 0) {
            _es = a.profile == SDL_GL_CONTEXT_PROFILE_ES;
            // glGetString needs a current context, hence its place after MakeCurrent.
            const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
            _description = std::string(a.name) + " (" + (version ? version : "?") + ")";
            return true;
        }
        // The reason is saved before the clean-up, whose own SDL calls could replace it.
        reasons += std::string(a.name) + ": " + SDL_GetError() + "; ";
        if (_context) SDL_GL_DeleteContext(_context);
        // Cleared so that neither the next attempt nor the destructor frees the same handle again.
        _context = nullptr;
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    // Cuts the "; " left after the last reason.
    error = "no OpenGL context: " + reasons.substr(0, reasons.size() >= 2 ? reasons.size() - 2 : 0);
    return false;
}

void GlWindow::WindowSize(int& w, int& h) const { SDL_GetWindowSize(_window, &w, &h); }

void GlWindow::PixelSize(int& w, int& h) const { SDL_GL_GetDrawableSize(_window, &w, &h); }

void GlWindow::SetSwapInterval(int interval) {
    // Any non-zero interval first asks for adaptive sync (-1), which swaps late frames at once
    // instead of waiting for the next refresh; if that is refused, the plain interval is set. 0
    // skips the attempt.
    if (interval != 0 && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(interval);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(_window); }

}  // namespace desktop
