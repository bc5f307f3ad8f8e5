#include "modal_user.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace vocblink::testing {

ModalUser::ModalUser()
{
    connect(&m_eyes, &QTimer::timeout, this, &ModalUser::look);
    m_eyes.start(10);
}

void ModalUser::willAnswer(std::optional<QString> answer)
{
    m_answers.push_back(std::move(answer));
}

void ModalUser::look()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *input = qobject_cast<QInputDialog *>(modal))
        answer(*input);
    else if (auto *box = qobject_cast<QMessageBox *>(modal))
        dismiss(*box);
}

void ModalUser::answer(QInputDialog &box)
{
    auto *edit = box.findChild<QLineEdit *>();
    auto *prompt = box.findChild<QLabel *>();
    m_inputBoxes.push_back({box.windowTitle(), prompt ? prompt->text() : QString(),
                            edit ? edit->text() : QString(), edit ? edit->maxLength() : 0});
    std::optional<QString> text;
    if (!m_answers.empty()) {
        text = m_answers.front();
        m_answers.pop_front();
    }
    auto *buttons = box.findChild<QDialogButtonBox *>();
    if (text && edit)
        QTest::keyClicks(edit, *text);
    QTest::mouseClick(buttons->button(text ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                      Qt::LeftButton);
}

void ModalUser::dismiss(QMessageBox &box)
{
    m_messages.append(box.text());
    QTest::mouseClick(box.buttons().constFirst(), Qt::LeftButton);
}

} // namespace vocblink::testing
