#pragma once
// Where the game keeps the player's files.
#include <string>

namespace engine::Paths {

// Folder name of the game under the user's data directory.
constexpr const char* kGameFolder = "soccer-swipe";

// The private files directory: the --data-dir flag, else $SOCCER_DATA_DIR, else
// $XDG_DATA_HOME/soccer-swipe, else ~/.local/share/soccer-swipe. Created on first use.
const std::string& DataDir();
// Overrides the directory (the --data-dir flag; tests).
void SetDataDir(const std::string& dir);
// Forgets the chosen directory so that the next DataDir() looks again.
void Reset();

}  // namespace engine::Paths
