// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/testing/box_answerer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace vocab::frame::testing {

namespace {

int openBoxes()
{
    int open = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox *>(widget) && widget->isVisible();
    return open;
}

QString caption(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&'));
}

} // namespace

BoxAnswerer::BoxAnswerer(std::function<void(const SeenBox &)> onBox)
    : m_onBox(std::move(onBox))
{
}

QStringList BoxAnswerer::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_seen)
        texts << box.text;
    return texts;
}

void BoxAnswerer::look()
{
    m_mostOpen = std::max(m_mostOpen, openBoxes());
    auto *box = activeModal<QMessageBox>();
    if (!box || (m_hold && m_hold()))
        return;
    const QList<QAbstractButton *> buttons = box->buttons();
    if (buttons.isEmpty())
        return; // not set up yet
    SeenBox seen{box->icon(), box->windowTitle(), box->text(), {}, {}, box->frameGeometry()};
    for (const QAbstractButton *button : buttons)
        seen.buttons << caption(button);
    if (const QPushButton *button = box->defaultButton())
        seen.defaultButton = caption(button);
    m_seen.append(seen);
    if (m_onBox)
        m_onBox(seen);

    const Answer answer = m_plan.isEmpty() ? Answer::Ok : m_plan.takeFirst();
    switch (answer) {
    case Answer::Ok:
    case Answer::Cancel: {
        QAbstractButton *button = box->button(answer == Answer::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
        QTest::mouseClick(button ? button : buttons.first(), Qt::LeftButton);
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

} // namespace vocab::frame::testing
