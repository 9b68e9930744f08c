#pragma once
// Connects platform libraries that do not know each other: the UI learns about the scene's cameras.
namespace app {
void ConnectPlatform();
}
