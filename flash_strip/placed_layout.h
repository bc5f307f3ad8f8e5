// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PlacedLayout: keeps each widget at its own fixed top-left point and at its size hint. The
// strip's word labels sit in it so that they grow and shrink with their text, whoever sets it,
// while staying where the design puts them. It never constrains the window's size.

#include <QLayout>
#include <QPoint>

#include <utility>
#include <vector>

namespace vocab::vocblink {

class PlacedLayout : public QLayout {
    Q_OBJECT
public:
    explicit PlacedLayout(QWidget *parent);
    ~PlacedLayout() override;

    // Places WIDGET (a child of the layout's widget) with its top-left corner at TOPLEFT.
    void addWidgetAt(QWidget *widget, QPoint topLeft);

    // QLayout: an item added without a place goes to the top-left corner.
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    std::vector<std::pair<QLayoutItem *, QPoint>> m_items;
};

} // namespace vocab::vocblink
