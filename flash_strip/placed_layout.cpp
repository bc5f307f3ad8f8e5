// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/placed_layout.h"

#include <QRect>
#include <QWidgetItem>

namespace vocab::vocblink {

PlacedLayout::PlacedLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    // Keeps the layout from imposing a minimum or fixed size on the window when a label grows.
    setSizeConstraint(QLayout::SetNoConstraint);
}

// The layout owns its items but not the widgets in them, which belong to their parent widget.
PlacedLayout::~PlacedLayout()
{
    for (auto &[item, place] : m_items)
        delete item;
}

void PlacedLayout::addWidgetAt(QWidget *widget, QPoint topLeft)
{
    addChildWidget(widget);
    m_items.emplace_back(new QWidgetItemV2(widget), topLeft);
    invalidate();
}

void PlacedLayout::addItem(QLayoutItem *item)
{
    m_items.emplace_back(item, QPoint());
    invalidate();
}

int PlacedLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *PlacedLayout::itemAt(int index) const
{
    // An index out of range must give nullptr, since Qt's loops over a layout stop there.
    return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)].first : nullptr;
}

// The caller owns the returned item from here on.
QLayoutItem *PlacedLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = m_items[static_cast<size_t>(index)].first;
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

// The farthest right and bottom edges: an item at (152, 1) with hint 40x19 needs 192x20.
QSize PlacedLayout::sizeHint() const
{
    QSize size(0, 0);
    for (const auto &[item, place] : m_items) {
        const QSize hint = item->sizeHint();
        size = size.expandedTo(QSize(place.x() + hint.width(), place.y() + hint.height()));
    }
    return size;
}

QSize PlacedLayout::minimumSize() const
{
    return QSize(0, 0);
}

// Hints are read anew here, so a changed text resizes its label and leaves its corner in place.
void PlacedLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    for (const auto &[item, place] : m_items)
        item->setGeometry(QRect(rect.topLeft() + place, item->sizeHint()));
}

} // namespace vocab::vocblink
