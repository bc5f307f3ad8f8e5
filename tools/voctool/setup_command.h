#pragma once
// voctool setup [DIR] [--base BASE]: lays out a working directory for the programs by hand.

#include <QStringList>

namespace voctool {

// Runs the command on the whole command line ("voctool", "setup", ...) and returns the exit
// code: 0 done, 1 failed, 2 a wrong command line.
int runSetupCommand(const QStringList &arguments);

} // namespace voctool
