#pragma once
// The plain message box of the programs' own messages, and the program title both kinds of box
// carry as caption.

#include <QString>

namespace vocab::frame {

// Modal box without icon, one "OK" button, caption programTitle(), centred on the screen.
// Returns after OK. Once the end of the program has been requested it returns at once.
void showPlainMessage(const QString &text);

// The title rule: the file name without its path ("/" or "\") and without everything from its
// first "." on, every letter after the first in lower case ("C:\KIT\VOCSTRIP.EXE" -> "Vocstrip").
QString programTitleFor(const QString &programFilePath);
// programTitleFor the running program's file.
QString programTitle();

} // namespace vocab::frame
