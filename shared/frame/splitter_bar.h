// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SplitterBar: the bar between a window's control panel and the area below it, which the user
// drags with the left button to resize the panel live; Escape ends a drag where it is. The bar
// reports the drag and its owner sizes the panel with a SplitterRule.

#include <QColor>
#include <QWidget>

namespace vocab::frame {

// How far a drag may move the border under a panel: the bar's height, the height neither side
// is left at or below, and the height a panel dragged that small snaps to.
struct SplitterRule {
    int barHeight;
    int smallestPane;
    int snappedHeight;

    // The panel's height after a drag of TRAVEL pixels (down is positive) that began at
    // STARTHEIGHT, in a client area CLIENTHEIGHT high: at most the client height less the bar
    // and smallestPane; a result of smallestPane or less snaps to snappedHeight.
    int heightAfterDrag(int startHeight, int travel, int clientHeight) const;
};

class SplitterBar : public QWidget {
    Q_OBJECT
public:
    // A bar of COLOR that shows CURSOR under the pointer.
    SplitterBar(const QColor &color, Qt::CursorShape cursor, QWidget *parent);

    bool dragging() const { return m_dragging; }

Q_SIGNALS:
    // A drag began; the distances that follow count from this press.
    void dragStarted();
    // The pointer is DISTANCE pixels below (negative: above) where the drag began.
    void dragMoved(int distance);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Escape is watched application-wide during a drag: the keyboard focus stays where it was.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endDrag();

    bool m_dragging = false;
    qreal m_pressY = 0;
};

} // namespace vocab::frame
