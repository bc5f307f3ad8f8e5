// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/grid_header.h"

#include "editor/data_source.h"

#include <QPainter>
#include <QPolygon>

namespace vocab::vocedit {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setHighlightSections(false);
}

// Qt's own hint measures the contents of a hundred sections from either end, which loads the
// titles' font and asks the model about each row before the window is first painted; the view
// takes from it only the thickness, which the grid has fixed.
QSize GridHeader::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(length(), minimumHeight()) : QSize(minimumWidth(), length());
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, kSkyBlue);
    // A raised cell, as the titles of a data grid are drawn.
    painter->setPen(Qt::white);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    if (orientation() == Qt::Horizontal) {
        painter->setPen(palette().color(QPalette::WindowText));
        painter->setFont(font());
        const QString title = model()->headerData(logicalIndex, Qt::Horizontal).toString();
        painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    } else {
        paintMark(*painter, rect, model()->headerData(logicalIndex, Qt::Vertical, kRecordMarkRole).toInt());
    }
    painter->restore();
}

void GridHeader::paintMark(QPainter &painter, const QRect &rect, int mark) const
{
    const QPoint c = rect.center();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    switch (RecordMark(mark)) {
    case RecordMark::None:
        break;
    case RecordMark::Current:
        painter.drawPolygon(QPolygon({c + QPoint(-2, -4), c + QPoint(2, 0), c + QPoint(-2, 4)}));
        break;
    case RecordMark::Editing:
        painter.drawLine(c + QPoint(0, -4), c + QPoint(0, 4));
        painter.drawLine(c + QPoint(-2, -5), c + QPoint(-1, -5));
        painter.drawLine(c + QPoint(1, -5), c + QPoint(2, -5));
        painter.drawLine(c + QPoint(-2, 5), c + QPoint(-1, 5));
        painter.drawLine(c + QPoint(1, 5), c + QPoint(2, 5));
        break;
    case RecordMark::Inserting:
        painter.drawLine(c + QPoint(0, -3), c + QPoint(0, 3));
        painter.drawLine(c + QPoint(-3, -2), c + QPoint(3, 2));
        painter.drawLine(c + QPoint(-3, 2), c + QPoint(3, -2));
        break;
    }
}

} // namespace vocab::vocedit
