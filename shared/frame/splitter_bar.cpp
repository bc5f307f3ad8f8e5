// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/splitter_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace vocab::frame {

int SplitterRule::heightAfterDrag(int startHeight, int travel, int clientHeight) const
{
    const int height = std::min(startHeight + travel, clientHeight - barHeight - smallestPane);
    return height <= smallestPane ? snappedHeight : height;
}

SplitterBar::SplitterBar(const QColor &color, Qt::CursorShape cursor, QWidget *parent)
    : QWidget(parent)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
    setCursor(cursor);
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_dragging)
        return;
    m_dragging = true;
    m_pressY = event->globalPosition().y();
    qApp->installEventFilter(this);
    Q_EMIT dragStarted();
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        Q_EMIT dragMoved(static_cast<int>(std::lround(event->globalPosition().y() - m_pressY)));
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
}

bool SplitterBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        endDrag();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplitterBar::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    qApp->removeEventFilter(this);
}

} // namespace vocab::frame
