// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/editor_driver.h"

#include "editor/data_grid.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <stdexcept>

namespace vocab::bench {

EditorRunDirectory::EditorRunDirectory(const QString &databaseName)
    : m_before(QDir::currentPath())
{
    // The locator file gets the name as UTF-8 with a CRLF line end, and an open or write failure
    // throws while the old working directory is still current.
    QFile locator(QDir(m_dir.path()).filePath(QStringLiteral("alias.dat")));
    if (!locator.open(QIODevice::WriteOnly) || locator.write(databaseName.toUtf8() + "\r\n") < 0)
        throw std::runtime_error("cannot write the locator file");
    // Closing flushes the buffered name to disk, so the file is complete before the directory
    // becomes current.
    locator.close();
    QDir::setCurrent(m_dir.path());
}

EditorRunDirectory::~EditorRunDirectory()
{
    // This runs before m_dir is destroyed, so the process has left the temporary directory by the
    // time it is removed.
    QDir::setCurrent(m_before);
}

std::unique_ptr<vocab::vocedit::TForm1> startedEditor()
{
    auto form = std::make_unique<vocab::vocedit::TForm1>();
    form->FormCreate();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        throw std::runtime_error("the editor window did not become active");
    return form;
}

void paintGrid(vocab::vocedit::TForm1 &form)
{
    // repaint() paints before it returns, where update() would only queue a paint for the event
    // loop.
    form.DBGrid1->viewport()->repaint();
}

void keyToGrid(vocab::vocedit::TForm1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form.DBGrid1, key, modifiers);
    paintGrid(form);
}

void expectCurrentRow(const vocab::vocedit::TForm1 &form, int row)
{
    if (form.DataSource1.currentRow() != row)
        throw std::runtime_error("the grid is not on the expected record");
}

vocab::vocedit::FindController &finder(const vocab::vocedit::TForm1 &form)
{
    return *form.DBGrid1->findChild<vocab::vocedit::FindController *>();
}

QString farWord(int order, int round)
{
    static const char *const words[4][2] = {
        {"250000", "750000"},
        {"word250000", "word750000"},
        {"слово250000", "слово750000"},
        {"[wɜːd250000", "[wɜːd750000"},
    };
    // Only the parity of ROUND counts, so farWord(1, 3) gives "word750000"; ORDER must be 0 to 3,
    // as it indexes the table directly.
    return QString::fromUtf8(words[order][round % 2]);
}

} // namespace vocab::bench
