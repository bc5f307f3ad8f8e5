// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/testing/input_answerer.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vocab::vocblink::testing {

void InputAnswerer::willAnswer(std::optional<QString> answer)
{
    m_answers.push_back(std::move(answer));
}

void InputAnswerer::look()
{
    auto *box = activeModal<QInputDialog>();
    if (!box)
        return;
    auto *edit = box->findChild<QLineEdit *>();
    auto *prompt = box->findChild<QLabel *>();
    auto *buttons = box->findChild<QDialogButtonBox *>();
    if (!edit || !buttons)
        return;
    m_seen.push_back({box->windowTitle(), prompt ? prompt->text() : QString(), edit->text(), edit->maxLength()});
    std::optional<QString> answer;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    if (answer)
        QTest::keyClicks(edit, *answer);
    QTest::mouseClick(buttons->button(answer ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
}

} // namespace vocab::vocblink::testing
