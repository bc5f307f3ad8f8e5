#include "draw/testing/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace vocab::draw::testing {

BoxAnswerer::BoxAnswerer()
{
    connect(&m_look, &QTimer::timeout, this, &BoxAnswerer::look);
    m_look.start(5);
}

QStringList BoxAnswerer::answeredTexts() const
{
    QStringList texts;
    for (const Box &box : m_answered)
        texts << box.text;
    return texts;
}

int BoxAnswerer::openBoxes()
{
    int open = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox *>(widget) && widget->isVisible();
    return open;
}

void BoxAnswerer::look()
{
    m_mostOpen = std::max(m_mostOpen, openBoxes());
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || (m_hold && m_hold()))
        return;
    const QList<QAbstractButton *> buttons = box->buttons();
    if (buttons.isEmpty())
        return;
    m_answered.append({box->windowTitle(), box->text(), box->icon()});
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
}

} // namespace vocab::draw::testing
