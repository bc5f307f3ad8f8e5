// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GridHeader: the grid's title row and its indicator column, both sky blue. The title row shows
// the column titles; the indicator column marks the current record: a triangle while browsing,
// an I-beam while it is being changed, an asterisk while it is a new record. The grid fixes the
// title row's height and the indicator column's width.

#include <QColor>
#include <QHeaderView>

namespace vocab::vocedit {

inline const QColor kSkyBlue{166, 202, 240}; // clSkyBlue

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The fixed thickness, and the sections' length.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    void paintMark(QPainter &painter, const QRect &rect, int mark) const;
};

} // namespace vocab::vocedit
