// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flash option: whether the flash strip turns green after every tick. It is kept in the
// first record of the option table (field Bl, "Y" for on) and mirrored, while the program runs,
// in the caption of the menu item N2, which names the action the item would take.

#include <QString>

class QAction;

namespace vocab::store {
class Table;
}

namespace vocab::vocblink {

// N2's caption while the flash is on ("remove the flicker") and while it is off.
inline const QString kFlashOnCaption = QStringLiteral("Убрать мерцание");
inline const QString kFlashOffCaption = QStringLiteral("Добавить мерцание");

// Whether a caption of N2 means the flash is on: exactly kFlashOnCaption, nothing else.
bool flashOn(const QString &n2Caption);

// The start-up read: opens OPTIONTABLE, sets N2's caption from Bl of its first record (only "Y"
// is on; another text, a blank field or no record is off) and closes the table. It only reads,
// so it takes the server the words are read from: a school's standby, where the alias names one,
// serves it even while the primary is lost.
void readFlashOption(vocab::store::Table &optionTable, QAction &N2);

// N2Click's body: opens OPTIONTABLE and writes the opposite of what its first record holds
// ("N" for "Y", "Y" for anything else, a new record on an empty table); only once the record is
// written does N2's caption follow it. Decides from the stored value, not from the caption, as
// the server that takes writes holds it, where the alias names several.
void toggleFlashOption(vocab::store::Table &optionTable, QAction &N2);

} // namespace vocab::vocblink
