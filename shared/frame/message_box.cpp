#include "frame/message_box.h"

#include "frame/main_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace vocab::frame {
namespace {

// A message box that places itself in the middle of the primary screen when it appears, not
// over its parent (it has none) or wherever the window manager would put it.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void showPlainMessage(const QString &text)
{
    if (endRequested())
        return;
    CentredMessageBox box(QMessageBox::NoIcon, programTitle(), text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

QString programTitleFor(const QString &programFilePath)
{
    const qsizetype separator = std::max(programFilePath.lastIndexOf(u'/'),
                                         programFilePath.lastIndexOf(u'\\'));
    QString name = programFilePath.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString programTitle()
{
    return programTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace vocab::frame
