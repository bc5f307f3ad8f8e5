#pragma once
// FindBox: the small find box that lies over the bottom of the grid while the user looks for a
// word. It is no part of the window's design: hidden until asked for, hidden again on closing.
// It holds the text to find and a status ("Not found", the progress of a long search), and
// turns its keys into requests: Enter for the next match, Shift+Enter for the previous one, Esc
// to stop or close. Every other key stays in the box and never reaches the grid under it.

#include <QFrame>

class QLabel;
class QLineEdit;

namespace vocab::vocedit {

class FindBox : public QFrame {
    Q_OBJECT
public:
    // Lies over the bottom of GRID (its parent) and follows its size.
    explicit FindBox(QWidget &grid);

    QLineEdit *textBox() const { return m_text; }
    QString text() const;
    QString status() const;
    void setStatus(const QString &status);
    // Shows the box and puts the focus into it, its text selected for typing over.
    void open();

Q_SIGNALS:
    void textEdited(const QString &text);
    void nextRequested();
    void previousRequested();
    void escapePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();

    QLineEdit *m_text = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace vocab::vocedit
