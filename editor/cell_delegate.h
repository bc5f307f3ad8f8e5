#pragma once
// CellDelegate: the small edit box that opens over a grid cell. It takes no more characters than
// the cell's text field holds and is read-only where the grid may not change the record; the
// keys that act on records go on to the grid. When the focus goes to another control the text
// goes into the record; the box stays open while a message box or another window has the focus,
// and when the store refuses the text.

#include <QStyledItemDelegate>

namespace vocedit {

class DataGrid;

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellDelegate(DataGrid &grid);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    DataGrid &m_grid;
};

} // namespace vocedit
