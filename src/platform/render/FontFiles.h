#pragma once
// Where the fonts are: a Latin font and a CJK collection from the system's packages, unless the
// caller names files. The CJK collection holds one face per language: Korean and Japanese.
#include <string>

namespace render {

struct FontFiles {
    std::string latin;      // DejaVu Sans
    std::string latinBold;  // its bold cut; "" draws bold by emboldening the regular one
    std::string cjk;        // Noto Sans CJK collection
    int koreanFace = 1;
    int japaneseFace = 0;
};

// Fills what the arguments leave empty with the files found under the usual font folders; a font
// that cannot be found stays "" (its texts fall back to the other font, or draw nothing).
FontFiles FindFontFiles(const std::string& latin = "", const std::string& cjk = "");

}  // namespace render
