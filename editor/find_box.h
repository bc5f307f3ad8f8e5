// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FindBox: the small find box that lies over the bottom of the grid while the user looks for a
// word. It is no part of the window's design: hidden until asked for, hidden again on closing.
// It names the field its typing seeks in, holds the text to find and a status ("Not found", the
// field a match was found in, the progress of a long search), and turns its keys and buttons
// into requests: Enter or the down arrow button for the next match, Shift+Enter or the up arrow
// button for the previous one, Esc to stop or close, the cross to close. Every other key stays
// in the box and never reaches the grid under it.

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

namespace vocab::vocedit {

class FindBox : public QFrame {
    Q_OBJECT
public:
    // Lies over the bottom of GRID (its parent) and follows its size.
    explicit FindBox(QWidget &grid);

    QLineEdit *textBox() const { return m_text; }
    QString text() const;
    // What the label in front of the text says: the field typing seeks in.
    QString caption() const;
    // TITLE: the grid's title of the field the current order is keyed on; empty when the order
    // is keyed on no field of the grid.
    void setField(const QString &title);
    QString status() const;
    void setStatus(const QString &status);
    // Shows the box and puts the focus into it, its text selected for typing over.
    void open();

Q_SIGNALS:
    void textEdited(const QString &text);
    void nextRequested();
    void previousRequested();
    void escapePressed();
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();
    QToolButton *addButton(const QString &themeIcon, int styleIcon, const QString &tip);

    QLabel *m_caption = nullptr;
    QLineEdit *m_text = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace vocab::vocedit
