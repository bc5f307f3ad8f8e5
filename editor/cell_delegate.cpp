// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cell_delegate.h"

#include "editor/data_source.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vocab::vocedit {

namespace {

// Keys that act on records rather than on the text: the grid handles them, as it does on a
// closed cell. Left, Right, Home and End stay with the text.
bool isGridKey(const QKeyEvent &key)
{
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return true;
    case Qt::Key_Insert:
        return key.modifiers() == Qt::NoModifier;
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
        return ctrl;
    default:
        return false;
    }
}

} // namespace

CellDelegate::CellDelegate(QAbstractItemView &view)
    : QStyledItemDelegate(&view)
    , m_view(view)
{
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *cell = new QLineEdit(parent);
    cell->setFrame(false);
    if (const auto *source = qobject_cast<const DataSource *>(index.model())) {
        const int width = source->fieldWidth(index.column());
        if (width > 0)
            cell->setMaxLength(width);
    }
    connect(cell, &QLineEdit::textEdited, this, [this, cell] { Q_EMIT cellTextEdited(cell); });
    return cell;
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *cell = static_cast<QLineEdit *>(editor);
    // Qt hands an open cell the record's text again at every change of the model's rows; what
    // the user has typed stays.
    if (cell->isModified())
        return;
    Q_EMIT cellOpening(index.row());
    cell->setText(index.data(Qt::EditRole).toString());
    cell->setModified(false);
    Q_EMIT cellOpened(cell);
}

bool CellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        Q_EMIT keyPressed();
    if (event->type() == QEvent::KeyPress && isGridKey(*static_cast<QKeyEvent *>(event))) {
        QCoreApplication::sendEvent(&m_view, event);
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Another window (a message box, the help window) taking the focus leaves the cell as it
        // is; another control of the editor gets the cell's text into the record.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Q_EMIT cellLeft(static_cast<QLineEdit *>(object));
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace vocab::vocedit
