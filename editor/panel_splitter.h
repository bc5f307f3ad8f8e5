#pragma once
// PanelSplitter: the editor's Splitter1, a black bar under the button panel. Dragging it with the
// left mouse button changes the panel's height live, within draggedPanelHeight(); the grid panel
// below takes the rest. Esc ends a drag where it is.

#include <QWidget>

namespace vocedit {

class PanelSplitter : public QWidget {
    Q_OBJECT
public:
    // PANEL is the control above whose height the splitter changes; the client height is that of
    // the splitter's parent.
    PanelSplitter(QWidget &panel, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void endDrag();

    QWidget &m_panel;
    bool m_dragging = false;
    int m_startY = 0;
    int m_startHeight = 0;
};

} // namespace vocedit
