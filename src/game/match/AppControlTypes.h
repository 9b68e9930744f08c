#pragma once

// Registers the application controller, the scene-change cover, the loading and pause screens and
// the background-scene pieces, with the controller's methods the main state graph calls by name.
void RegisterAppControlTypes();
