// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/testing/editor_rig.h"

#include "editor/data_grid.h"
#include "editor/navigator_bar.h"

#include "shared/frame/handler.h"
#include "shared/frame/help_window.h"
#include "shared/frame/main_window.h"
#include "shared/frame/program_windows.h"
#include "shared/store/table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>

namespace vocab::vocedit::testing {

// Drives a real editor window on a test's word base, sending clicks and keys through QTest and
// reading results from the grid's model or from a separate table. The constructor writes the
// locator file and creates the form; start() must follow before any input, as it runs FormCreate
// and shows the window. Input methods first make the window active, so that keys reach the widget
// with the focus. The model holds only a window of the table, so rows counted from the first
// record are converted with windowStart().
std::vector<vocab::store::WordRecord> numberedWords(int count)
{
    return vocab::store::testing::WordBase::numbered(count);
}

EditorRig::EditorRig(const std::vector<vocab::store::WordRecord> &records)
    : EditorRig(records, QString())
{
}

// No database name: the rig's own base.
EditorRig::EditorRig(const std::vector<vocab::store::WordRecord> &records, const QString &databaseName)
    : m_base(records)
    , m_databaseName(databaseName.isEmpty() ? QDir::toNativeSeparators(m_base.directory()) : databaseName)
{
    m_program.writeLocator(m_databaseName);
    m_program.writeFile(QStringLiteral("read.me"), "Vocedit help\r\n");
    // Input mode keeps a rolling copy of the base: here, not in the user's own state folder.
    qputenv("XDG_STATE_HOME", m_program.filePath(QStringLiteral("state")).toUtf8());
    // Cleared here and again in the destructor, because the request is not held by the rig and
    // would outlast it.
    vocab::frame::clearEndRequest();
    m_form = std::make_unique<TForm1>();
    vocab::frame::Form1<TForm1> = m_form.get();
}

EditorRig::~EditorRig()
{
    closeWindow();
    vocab::frame::clearEndRequest();
}

void EditorRig::closeWindow()
{
    // The global form pointers own nothing, so they are set to null once the windows are gone. A
    // second call finds both owners empty, which lets the destructor follow a test's own
    // closeWindow().
    m_help.reset();
    m_form.reset();
    vocab::frame::Form1<TForm1> = nullptr;
    vocab::frame::Form2 = nullptr;
}

void EditorRig::start()
{
    vocab::frame::runGuarded([this] { m_form->FormCreate(); });
    m_help = std::make_unique<vocab::frame::TForm2>();
    vocab::frame::Form2 = m_help.get();
    vocab::frame::runGuarded([this] { m_help->FormCreate(); });
    m_form->show();
    activate();
}

QStringList EditorRig::storedWords() const
{
    vocab::store::Table reader(QStringLiteral("Reader"));
    reader.setDatabaseName(m_databaseName);
    reader.setTableName(QStringLiteral("enru.db"));
    reader.setIndexName(QStringLiteral("numpp"));
    reader.open();
    QStringList words;
    for (reader.first(); !reader.eof(); reader.next()) {
        const QVariant word = reader.fieldValue(QStringLiteral("Eword"));
        // The marker keeps a record without a word in the list, so positions still match the
        // records.
        words << (word.isValid() ? word.toString() : QStringLiteral("<blank>"));
    }
    reader.close();
    return words;
}

QStringList EditorRig::shownColumn(int column) const
{
    DataSource &source = m_form->DataSource1;
    QStringList texts;
    for (int row = 0; row < source.rowCount(); ++row) {
        // fetchRows() takes positions in the table, index() takes rows of the model: with the
        // window starting at 200, model row 3 is fetched as 203.
        source.fetchRows(source.windowStart() + row, source.windowStart() + row);
        texts << source.index(row, column).data().toString();
    }
    return texts;
}

int EditorRig::currentRow() const
{
    const QModelIndex current = m_form->DBGrid1->currentIndex();
    return current.isValid() ? m_form->DataSource1.windowStart() + current.row() : -1;
}

QString EditorRig::currentText(int column) const
{
    DataSource &source = m_form->DataSource1;
    const int row = source.currentRow();
    source.fetchRows(row, row);
    return source.index(row - source.windowStart(), column).data().toString();
}

void EditorRig::click(QAbstractButton *button)
{
    activate();
    QTest::mouseClick(button, Qt::LeftButton);
}

void EditorRig::clickCell(int row, int column)
{
    activate();
    DataGrid *grid = m_form->DBGrid1;
    // Table row 205 with the window starting at 200 is model row 5. Nothing here scrolls, so the
    // cell must already be in view.
    const int shown = row - m_form->DataSource1.windowStart();
    const QPoint point = grid->visualRect(grid->model()->index(shown, column)).center();
    // What lies there takes the click: the cell's edit box when it is open over that cell.
    QWidget *target = grid->viewport()->childAt(point);
    if (target && target->isVisible())
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid->viewport(), point));
    else
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// A window manager gives the activation back to the editor when a message box closes; the
// offscreen platform does not, so the rig does it before the user goes on.
void EditorRig::activate()
{
    if (QApplication::activeWindow() == m_form.get())
        return;
    m_form->activateWindow();
    // A timeout only warns; the test goes on and the input is still sent.
    if (!QTest::qWaitForWindowActive(m_form.get()))
        qWarning("the editor window did not become active");
}

void EditorRig::press(int key, Qt::KeyboardModifiers modifiers)
{
    activate();
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void EditorRig::type(const QString &text)
{
    activate();
    for (const QChar c : text) {
        // Looked up again for each character, since handling one may move the focus.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
        // Qt's codes for Latin letters and digits equal their upper-case ASCII codes, so "a" goes
        // as Key_A with the text "a". Other characters, Cyrillic ones included, go as Key_unknown
        // and are carried by their text alone.
        const bool latin = c.unicode() < 128 && c.isLetterOrNumber();
        const Qt::Key key = latin ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

QLineEdit *EditorRig::openCell() const
{
    return m_form->DBGrid1->openCell();
}

QString EditorRig::usableNavigatorButtons() const
{
    // The index picks both the name and the button, so the names must keep the order of
    // NavigateButton and be no fewer than kNavigateButtonCount.
    static const char *const names[] = {"First",  "Prior", "Next", "Last",   "Insert",
                                        "Delete", "Edit",  "Post", "Cancel", "Refresh"};
    QStringList usable;
    for (int i = 0; i < kNavigateButtonCount; ++i) {
        if (m_form->DBNavigator1->button(NavigateButton(i))->isEnabled())
            usable << QLatin1String(names[i]);
    }
    return usable.join(QLatin1Char(' '));
}

} // namespace vocab::vocedit::testing
