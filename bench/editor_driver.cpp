/*
 * Runs the editor in a temporary working directory and steers its grid with synthetic keys,
 * throwing std::runtime_error as soon as a step fails. An EditorRunDirectory must exist before
 * startedEditor() is called, because the locator file is found through the current directory.
 */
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
    QFile locator(QDir(m_dir.path()).filePath(QStringLiteral("alias.dat")));
    if (!locator.open(QIODevice::WriteOnly) || locator.write(databaseName.toUtf8() + "\r\n") < 0)
        throw std::runtime_error("cannot write the locator file");
    locator.close();
    QDir::setCurrent(m_dir.path());
}

EditorRunDirectory::~EditorRunDirectory()
{
    // The destructor body runs before m_dir is destroyed, so the process has left the directory
    // when QTemporaryDir removes it.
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
    // repaint() paints before it returns, while update() would only queue a paint event.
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

} // namespace vocab::bench
