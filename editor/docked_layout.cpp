// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/docked_layout.h"

#include <algorithm>

namespace vocab::vocedit {

// Stacks the items of one list down the given rectangle, each at its full width, so the order of
// adding decides which control stretches. sizeHint() and setGeometry() ask the items for their
// size hints afresh at every call; nothing is cached. The list owns its items: addItem() takes one
// in, takeAt() hands one out to the caller, and the destructor deletes those that remain.
DockedLayout::DockedLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockedLayout::~DockedLayout()
{
    // takeAt() returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void DockedLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int DockedLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *DockedLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *DockedLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int DockedLayout::topHeight() const
{
    int height = 0;
    for (qsizetype i = 0; i + 1 < m_items.size(); ++i)
        height += m_items[i]->sizeHint().height();
    return height;
}

QSize DockedLayout::sizeHint() const
{
    int width = 0;
    for (const QLayoutItem *item : m_items)
        width = std::max(width, item->sizeHint().width());
    const int rest = m_items.isEmpty() ? 0 : m_items.last()->sizeHint().height();
    return {width, topHeight() + rest};
}

QSize DockedLayout::minimumSize() const
{
    return {0, 0}; // the window's own limits hold; the last control may shrink to nothing
}

void DockedLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    int top = rect.top();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const bool last = i + 1 == m_items.size();
        // QRect::bottom() is top + height - 1, hence the + 1. With 60 pixels of upper items, a
        // rectangle 100 high leaves 99 + 1 - 60 = 40; one 50 high would give -10, so it is held at
        // 0.
        const int height = last ? std::max(0, rect.bottom() + 1 - top) : m_items[i]->sizeHint().height();
        m_items[i]->setGeometry(QRect(rect.left(), top, rect.width(), height));
        top += height;
    }
}

} // namespace vocab::vocedit
