// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// DockedLayout: the editor window's controls as docked controls stand: those docked to the top
// keep their own heights, one below the other, and the last control fills what is left, down to
// nothing. Resizing the window therefore changes the last control's height only.

#include <QLayout>
#include <QList>

namespace vocab::vocedit {

class DockedLayout : public QLayout {
public:
    explicit DockedLayout(QWidget *parent);
    ~DockedLayout() override;

    // Items in order from the top; the last one added fills the rest.
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    int topHeight() const; // of all items but the last

    QList<QLayoutItem *> m_items;
};

} // namespace vocab::vocedit
