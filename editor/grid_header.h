#pragma once
// GridHeader: the grid's title row and its indicator column, both sky blue. The title row shows
// the column titles; the indicator column marks the current record: a triangle while browsing,
// an I-beam while it is being changed, an asterisk while it is a new record.

#include <QColor>
#include <QHeaderView>

namespace vocab::vocedit {

inline const QColor kSkyBlue{166, 202, 240}; // clSkyBlue

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    void paintMark(QPainter &painter, const QRect &rect, int mark) const;
};

} // namespace vocab::vocedit
