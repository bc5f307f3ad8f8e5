// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/find_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace vocab::vocedit {

namespace {
// Wide enough for the longest field title in the caption and in the status together.
constexpr int kWidth = 520;
}

FindBox::FindBox(QWidget &grid)
    : QFrame(&grid)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // As the find bars of Kate and Okular: the cross first, then the text and the arrows.
    QToolButton *close = addButton(QStringLiteral("dialog-close"), QStyle::SP_TitleBarCloseButton,
                                   QStringLiteral("Close (Esc)"));
    m_caption = new QLabel(this);
    m_text = new QLineEdit(this);
    QToolButton *previous = addButton(QStringLiteral("go-up-search"), QStyle::SP_ArrowUp,
                                      QStringLiteral("Previous (Shift+F3)"));
    QToolButton *next = addButton(QStringLiteral("go-down-search"), QStyle::SP_ArrowDown, QStringLiteral("Next (F3)"));
    m_status = new QLabel(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(3);
    layout->addWidget(close);
    layout->addWidget(m_caption);
    layout->addWidget(m_text, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(m_status);
    setField({});
    // A click on the box's buttons or labels keeps the keyboard in the text: without a taker of
    // its own here the click would hand the focus on to the grid under the box.
    setFocusProxy(m_text);
    setFocusPolicy(Qt::ClickFocus);
    connect(m_text, &QLineEdit::textEdited, this, &FindBox::textEdited);
    connect(close, &QToolButton::clicked, this, &FindBox::closeRequested);
    connect(previous, &QToolButton::clicked, this, &FindBox::previousRequested);
    connect(next, &QToolButton::clicked, this, &FindBox::nextRequested);
    m_text->installEventFilter(this);
    grid.installEventFilter(this);
    hide();
}

QString FindBox::text() const
{
    return m_text->text();
}

QString FindBox::caption() const
{
    return m_caption->text();
}

void FindBox::setField(const QString &title)
{
    m_caption->setText(title.isEmpty() ? QStringLiteral("Find:") : QStringLiteral("Find in «%1»:").arg(title));
}

// A button that never takes the focus, so that typing goes on in the text after a click.
QToolButton *FindBox::addButton(const QString &themeIcon, int styleIcon, const QString &tip)
{
    auto *button = new QToolButton(this);
    button->setIcon(QIcon::fromTheme(themeIcon, style()->standardIcon(QStyle::StandardPixmap(styleIcon))));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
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
