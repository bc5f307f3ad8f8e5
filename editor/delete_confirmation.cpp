// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/delete_confirmation.h"

#include "editor/data_source.h"

#include <QMessageBox>

namespace vocab::vocedit {

// Blocks in the box's exec(), which runs its own event loop, so the record removed is the one the
// source holds as current when the box closes, not when it opened.
void deleteWithConfirmation(DataSource &source)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Delete record?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Ok)
        source.removeCurrent();
}

} // namespace vocab::vocedit
