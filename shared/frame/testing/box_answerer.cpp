#include "frame/testing/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace vocab::frame::testing {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vocab_test";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

BoxAnswerer::BoxAnswerer(std::function<void(const SeenBox &)> onBox, QString button)
    : m_onBox(std::move(onBox))
    , m_button(std::move(button))
{
    connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::lookForBox);
    m_poll.start(10);
}

QStringList BoxAnswerer::texts() const
{
    QStringList result;
    for (const SeenBox &box : m_boxes)
        result << box.text;
    return result;
}

void BoxAnswerer::lookForBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenBox seen{box->icon(), box->windowTitle(), box->text(), {}, box->frameGeometry()};
    QAbstractButton *target = nullptr;
    for (QAbstractButton *button : box->buttons()) {
        seen.buttons << button->text();
        if (!target && (m_button.isEmpty() || button->text() == m_button))
            target = button;
    }
    m_boxes.push_back(seen);
    if (m_onBox)
        m_onBox(seen);
    if (target)
        QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace vocab::frame::testing
