// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// EditorRig: the editor window of a test, on a word base of its own. The base lies in a
// temporary directory, which is also the current directory while the rig lives and holds the
// locator file "alias.dat" naming it and a "read.me"; the window is built as the start-up builds
// it, and the rig works it as a user would (clicks, keys) on the offscreen platform. Its user
// answers every message box (OK unless told otherwise) and remembers what they said.

#include "editor/editor_window.h"

#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/store/schema.h"
#include "shared/store/testing/word_base.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vocab::frame {
class TForm2;
}

namespace vocab::vocedit::testing {

class EditorRig : private vocab::frame::testing::WithApplication {
public:
    explicit EditorRig(const std::vector<vocab::store::WordRecord> &records);
    // The same on the word base that DATABASE_NAME names (an alias of a server base, say)
    // instead of the rig's own: the locator file names it.
    EditorRig(const std::vector<vocab::store::WordRecord> &records, const QString &databaseName);
    ~EditorRig();

    // The start-up: FormCreate as the start-up runs it (a failure goes to the error box), the
    // help window, then the window shown and active.
    void start();

    TForm1 &form() const { return *m_form; }
    // Destroys the window as the program's end does (its table closes).
    void closeWindow();
    vocab::frame::testing::BoxAnswerer &user() { return m_user; }
    vocab::frame::TForm2 &help() const { return *m_help; }
    QString directory() const { return m_base.directory(); }
    QString wordFile() const { return m_base.wordFile(); }

    // The English words of the stored records in "numpp" order, read by a table of their own as
    // a strip reads them.
    QStringList storedWords() const;
    // Rows below are the grid's rows, counted from the table's first record whatever part of the
    // table the grid's model holds.
    // The texts the grid's model holds in COLUMN (0 to 3), row by row.
    QStringList shownColumn(int column) const;
    // The row the grid marks as current, -1 when none.
    int currentRow() const;
    QString currentText(int column) const;

    void click(QAbstractButton *button);
    // A click on the grid's cell at ROW, COLUMN (the grid takes the focus).
    void clickCell(int row, int column);
    // Keys as the user types them, each to the widget that has the focus then.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // The grid's open cell, nullptr when none.
    QLineEdit *openCell() const;
    // The names of the navigator's usable buttons, First to Refresh ("First Prior ...").
    QString usableNavigatorButtons() const;

private:
    void activate();

    vocab::store::testing::WordBase m_base;
    vocab::frame::testing::ProgramDirectory m_program{m_base.directory()};
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<vocab::frame::TForm2> m_help;
    vocab::frame::testing::BoxAnswerer m_user;
    QString m_databaseName; // what the locator file names
};

// Word records numbered 1..COUNT: "word<i>", "слово<i>", "[w<i>]".
std::vector<vocab::store::WordRecord> numberedWords(int count);

} // namespace vocab::vocedit::testing
