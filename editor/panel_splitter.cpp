/*
 * Resizes the panel while the left button is held. The press records the pointer's place and the
 * panel's height, each move works out a new height from those two, and endDrag() closes the drag
 * for both a button release and Esc.
 */
#include "panel_splitter.h"

#include "splitter_rule.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vocedit {

PanelSplitter::PanelSplitter(QWidget &panel, QWidget *parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setFixedHeight(kSplitterHeight);
    setCursor(Qt::SplitVCursor);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
}

void PanelSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Global coordinates, because the bar itself moves as the panel changes height.
    m_startY = int(event->globalPosition().y());
    m_startHeight = m_panel.height();
    // Esc must reach the splitter while it is dragged, wherever the focus is.
    grabKeyboard();
}

void PanelSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // From 300 to 340 the travel is 40, counted from the press, not the last move.
    const int travel = int(event->globalPosition().y()) - m_startY;
    m_panel.setFixedHeight(draggedPanelHeight(m_startHeight, travel, parentWidget()->height()));
}

void PanelSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
}

void PanelSplitter::keyPressEvent(QKeyEvent *event)
{
    if (m_dragging && event->key() == Qt::Key_Escape)
        endDrag();
    else
        QWidget::keyPressEvent(event);
}

void PanelSplitter::endDrag()
{
    // After Esc the button's later release still comes here, with the drag already over.
    if (!m_dragging)
        return;
    m_dragging = false;
    releaseKeyboard();
}

} // namespace vocedit
