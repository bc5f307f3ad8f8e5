#pragma once
// voctool autostart on|off [vocstrip|vocblink]: starts the strips, or no longer, when the user
// logs in, through XDG autostart entries.

#include <QStringList>

namespace voctool {

// Runs the command on the whole command line ("voctool", "autostart", ...) and returns the exit
// code: 0 done, 1 failed, 2 a wrong command line.
int runAutostartCommand(const QStringList &arguments);

} // namespace voctool
