// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CellDelegate: the small edit box that opens over a grid cell. It takes no more characters than
// the cell's text field holds; the keys that act on records go on to the view. The view hands
// its text to the record (DataSource::enterText) and decides when that is and whether the box
// closes, since it stays open when the store refuses the text. The box reports to the view what
// happens to it through the signals below.

#include <QStyledItemDelegate>

class QAbstractItemView;
class QLineEdit;

namespace vocab::vocedit {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellDelegate(QAbstractItemView &view);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

Q_SIGNALS:
    // The box is about to read the record's text of ROW (the view may need to read the row).
    void cellOpening(int row) const;
    // The box holds the record's text, as it does on opening and after every change of the rows.
    void cellOpened(QLineEdit *cell) const;
    // The user changed the text; the first change makes the record pending.
    void cellTextEdited(QLineEdit *cell) const;
    // The focus went from the box to another control of the same window.
    void cellLeft(QLineEdit *cell) const;
    // A key was pressed in the box, before it acts.
    void keyPressed() const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QAbstractItemView &m_view;
};

} // namespace vocab::vocedit
