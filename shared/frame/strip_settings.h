#pragma once
// The strips' settings in the kit's settings file: vocab/vocab.ini in the user's configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config, on Linux), section [strips].

#include <QString>

namespace vocab::frame {

// The settings file's path, whether it exists or not.
QString settingsFilePath();

// [strips] stepAsideForFullscreen: whether a strip leaves the "above" state while the active
// window is in fullscreen state. Off when the file or the key is missing, so that a strip stays
// above all other windows unless its user asks otherwise.
bool stepAsideForFullscreen();

} // namespace vocab::frame
