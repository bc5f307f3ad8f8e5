/*
 * Draws a small bar over its parent grid and turns key presses into signals, leaving the search
 * itself to whoever connects to them. One event filter serves two objects: the grid, whose resizes
 * move the bar, and the line edit, whose Enter and Esc become requests before the edit sees them.
 * Answers come back as text through setStatus().
 */
#include "editor/find_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace vocab::vocedit {

namespace {
constexpr int kWidth = 320;
}

FindBox::FindBox(QWidget &grid)
    : QFrame(&grid)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    m_text = new QLineEdit(this);
    m_status = new QLabel(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->addWidget(new QLabel(QStringLiteral("Find:"), this));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    connect(m_text, &QLineEdit::textEdited, this, &FindBox::textEdited);
    m_text->installEventFilter(this);
    grid.installEventFilter(this);
    hide();
}

QString FindBox::text() const
{
    return m_text->text();
}

QString FindBox::status() const
{
    return m_status->text();
}

void FindBox::setStatus(const QString &status)
{
    m_status->setText(status);
}

void FindBox::open()
{
    // Placed before showing, because resizes are ignored while the box is hidden and the grid may
    // have changed size since.
    place();
    show();
    raise();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
}

// The bottom of the grid's cells, above its horizontal scroll bar when that shows.
void FindBox::place()
{
    QWidget *grid = parentWidget();
    int bottom = grid->height() - 1;
    if (auto *view = qobject_cast<QTableView *>(grid); view && view->horizontalScrollBar()->isVisible())
        bottom -= view->horizontalScrollBar()->height();
    const int width = std::min(kWidth, grid->width() - 2);
    const int height = sizeHint().height();
    // A grid 300 wide and 400 high with no scroll bar showing gives a width of 298, and a box 28
    // high then spans rows 371 to 398: one pixel of the grid stays free at either side and below.
    setGeometry(1, bottom - height, width, height);
}

bool FindBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && isVisible())
            place();
        return false;
    }
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key->modifiers() & Qt::ShiftModifier)
            Q_EMIT previousRequested();
        else
            Q_EMIT nextRequested();
        // True consumes the key, so the line edit never handles it.
        return true;
    case Qt::Key_Escape:
        Q_EMIT escapePressed();
        return true;
    default:
        return false;
    }
}

// What the line edit leaves (arrows, Page Up, Insert...) would otherwise go on to the grid.
void FindBox::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

} // namespace vocab::vocedit
