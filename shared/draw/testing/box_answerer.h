#pragma once
// BoxAnswerer: answers the modal message boxes of a test as a user would. It looks for the
// active modal QMessageBox every few milliseconds, notes what it says and clicks its button.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace vocab::draw::testing {

class BoxAnswerer : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    BoxAnswerer();

    // The boxes answered so far, oldest first.
    const QList<Box> &answered() const { return m_answered; }
    QStringList answeredTexts() const;
    // While HOLD returns true an open box is left open (it is still counted as seen).
    void setHold(std::function<bool()> hold) { m_hold = std::move(hold); }
    // Message boxes on the screen now, and the most there were at one time.
    static int openBoxes();
    int mostOpenAtOnce() const { return m_mostOpen; }

private:
    void look();

    QTimer m_look;
    QList<Box> m_answered;
    std::function<bool()> m_hold;
    int m_mostOpen = 0;
};

} // namespace vocab::draw::testing
