#pragma once
// BoxUser: answers the modal message boxes of a test as a user would. Every few milliseconds it
// looks for the active modal QMessageBox, notes what the box shows, and answers it with the
// next planned answer (OK when nothing is planned): a click on a button, Esc, or the close box.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace vocedit::testing {

class BoxUser : public QObject {
public:
    enum class Answer { Ok, Cancel, Escape, CloseBox };
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;  // texts, in the order shown
        QString defaultButton;
    };

    BoxUser();

    // The next box gets ANSWER; answers are used in the order planned.
    void plan(Answer answer) { m_plan.append(answer); }
    const QList<Box> &seen() const { return m_seen; }
    QStringList texts() const;

private:
    void look();

    QTimer m_look;
    QList<Answer> m_plan;
    QList<Box> m_seen;
};

} // namespace vocedit::testing
