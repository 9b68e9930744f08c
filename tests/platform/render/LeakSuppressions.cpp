// The GL driver and the window library keep allocations of their own until the process ends;
// the sanitizer tree's leak check is about this project's code, not theirs.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libglapi\n"
           "leak:libSDL2\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n";
}
