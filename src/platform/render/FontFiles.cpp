/*
 * Settles which font paths the text renderer opens. A path named by the caller is passed on
 * without a check; an empty one starts a search through fixed system folders, where the first hit
 * in list order wins.
 */
#include "platform/render/FontFiles.h"

#include <filesystem>
#include <initializer_list>

namespace render {
namespace {

std::string FirstExisting(std::initializer_list<const char*> candidates) {
    // Passing an error code keeps the check from throwing: a folder that cannot be read counts as
    // not found.
    std::error_code ec;
    for (const char* c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c;
    return "";
}

}  // namespace

FontFiles FindFontFiles(const std::string& latin, const std::string& cjk) {
    FontFiles f;
    f.latin = !latin.empty() ? latin
                             : FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                              "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                              "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
    // Bold is looked up only beside the searched Latin font, so a caller's own font is not mixed
    // with DejaVu's bold cut.
    if (latin.empty())
        f.latinBold = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                     "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                                     "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"});
    f.cjk = !cjk.empty() ? cjk
                         : FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                          "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                                          "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc"});
    return f;
}

}  // namespace render
