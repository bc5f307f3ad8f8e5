// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers of TForm1: each runs its steps in order and stops at the first failure, which
// the handler wrapper shows; the steps done stay done.

#include "editor/editor_window.h"

#include "editor/daily_copy.h"
#include "editor/data_grid.h"
#include "editor/design_look.h"

#include "shared/frame/binding.h"
#include "shared/frame/help_window.h"
#include "shared/frame/program_windows.h"

#include <QPushButton>

namespace vocab::vocedit {

void TForm1::FormCreate()
{
    vocab::frame::bindTables(*AliasName_hid, OpenDialog1FileName, {{&Table1, QStringLiteral("enru.db")}});
    Table1.setReadOnly(true);
    Table1.open();
    setModeControls(false);
}

void TForm1::Button1Click()
{
    Table1.close();
    Table1.setReadOnly(false);
    Table1.open();
    setModeControls(true);
    keepDailyCopy(Table1);
}

void TForm1::Button2Click()
{
    Table1.checkBrowseMode();
    Table1.close();
    Table1.setReadOnly(true);
    Table1.open();
    setModeControls(false);
}

void TForm1::Button3Click()
{
    sortBy(QStringLiteral("numpp"));
}

void TForm1::Button4Click()
{
    sortBy(QStringLiteral("er"));
}

void TForm1::Button5Click()
{
    sortBy(QStringLiteral("re"));
}

void TForm1::Button6Click()
{
    sortBy(QStringLiteral("transcr"));
}

void TForm1::Button7Click()
{
    vocab::frame::closeMainWindow(*this);
}

void TForm1::Button8Click()
{
    vocab::frame::reconnect(Table1);
}

void TForm1::Button9Click()
{
    frame::Form2->showHelp();
}

void TForm1::setModeControls(bool input)
{
    DBGrid1->setReadOnly(!input);
    Button1->setEnabled(!input);
    Button2->setEnabled(input);
    Button7->setEnabled(!input);
    DBGrid1->setColor(input ? clWindow() : clBtnFace());
}

// The order changes only while the table is closed; a pending record is dropped with the close.
void TForm1::sortBy(const QString &indexName)
{
    Table1.close();
    Table1.setIndexName(indexName);
    Table1.open();
}

} // namespace vocab::vocedit
