#pragma once
// Splitter1: the thin silver bar between the control bar and the picture area. Dragging it with
// the left button resizes the control bar live; Escape ends a drag where it is.

#include <QWidget>

namespace vocstrip {

// The control bar's smallest height, which the divider collapses it to.
inline constexpr int kCollapsedBarHeight = 2;
// The divider's own height and the smallest height the divider leaves either pane.
inline constexpr int kDividerHeight = 2;
inline constexpr int kSmallestPane = 10;

// The control bar's height after a drag of DISTANCE pixels (down is positive) that began at
// HEIGHTATPRESS, in a client area CLIENTHEIGHT high: at most clientHeight - 12 (the picture
// area keeps 10 below the divider), and a height of 10 or less collapses the bar to 2.
int barHeightAfterDrag(int heightAtPress, int distance, int clientHeight);

class Divider : public QWidget {
    Q_OBJECT
public:
    explicit Divider(QWidget *parent);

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

} // namespace vocstrip
