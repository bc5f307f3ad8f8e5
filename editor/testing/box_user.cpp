/*
 * Polls for an active message box every 5 ms, records what it shows and answers it from a queue. A
 * timer does this because a modal box runs its own event loop while the code that opened it waits;
 * timer events are still delivered in that loop and reach look.
 */
#include "testing/box_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace vocedit::testing {

BoxUser::BoxUser()
{
    connect(&m_look, &QTimer::timeout, this, &BoxUser::look);
    m_look.start(5);
}

QStringList BoxUser::texts() const
{
    QStringList texts;
    for (const Box &box : m_seen)
        texts << box.text;
    return texts;
}

void BoxUser::look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    Box seen{box->windowTitle(), box->text(), box->icon(), {}, {}};
    // The '&' that marks a mnemonic is dropped, so tests compare plain button texts.
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text().remove(QLatin1Char('&'));
    if (QPushButton *button = box->defaultButton())
        seen.defaultButton = button->text().remove(QLatin1Char('&'));
    // Recorded before the answer, which may close the box.
    m_seen.append(seen);

    const Answer answer = m_plan.isEmpty() ? Answer::Ok : m_plan.takeFirst();
    switch (answer) {
    case Answer::Ok:
    case Answer::Cancel: {
        QAbstractButton *button = box->button(answer == Answer::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
        // A box without the wanted button gets a click on its first one.
        QTest::mouseClick(button ? button : box->buttons().first(), Qt::LeftButton);
        break;
    }
    case Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Answer::CloseBox:
        box->close();
        break;
    }
}

} // namespace vocedit::testing
