#pragma once
// The programs' one command-line option, for the desktop menu: --user-kit starts a program in
// the per-user working directory, laid out from the installed data on first use. Started
// without it, a program works in its current directory as ever and reads no argument.

#include <optional>

namespace vocab::frame {

// Acts on the running application's command line before the start-up: --help (-h) prints the
// usage; --user-kit makes the per-user working directory when it is missing and makes it the
// current directory. Other arguments are ignored. Returns the exit code when the program is to
// end instead of starting: 0 after --help, 1 when the working directory cannot be made or
// entered (the error box has said why).
// REQUIRES: a QApplication exists.
std::optional<int> applyStartOptions();

} // namespace vocab::frame
