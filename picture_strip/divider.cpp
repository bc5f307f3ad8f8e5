#include "divider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace vocstrip {

int barHeightAfterDrag(int heightAtPress, int distance, int clientHeight)
{
    const int height =
        std::min(heightAtPress + distance, clientHeight - kSmallestPane - kDividerHeight);
    return height <= kSmallestPane ? kCollapsedBarHeight : height;
}

Divider::Divider(QWidget *parent)
    : QWidget(parent)
{
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);
    setCursor(Qt::SizeVerCursor);
}

void Divider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_dragging)
        return;
    m_dragging = true;
    m_pressY = event->globalPosition().y();
    qApp->installEventFilter(this);
    emit dragStarted();
}

void Divider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        emit dragMoved(static_cast<int>(std::lround(event->globalPosition().y() - m_pressY)));
}

void Divider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
}

bool Divider::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        endDrag();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Divider::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    qApp->removeEventFilter(this);
}

} // namespace vocstrip
