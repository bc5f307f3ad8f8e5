#include "delay.h"

#include "core/failure.h"
#include "core/whole_number.h"

#include <QInputDialog>
#include <QLineEdit>

namespace vocblink {

QString askDelay(QWidget *parent)
{
    QInputDialog box(parent);
    box.setWindowTitle(QStringLiteral("Задержка"));
    box.setLabelText(QStringLiteral("Введите задержку (в сек.)"));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    // QInputDialog has no length limit of its own; its one line edit is there once in text mode.
    if (auto *edit = box.findChild<QLineEdit *>())
        edit->setMaxLength(255);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

quint32 delayMilliseconds(const QString &answer)
{
    const qint32 seconds = vocab::strToInt(answer);
    // A negative delay or one whose milliseconds overflow 32 bits would silently become an
    // interval of weeks or a wrapped one; say so instead.
    if (seconds < 0 || seconds > kMaxDelaySeconds)
        throw vocab::Failure(QStringLiteral("Задержка должна быть от 0 до %1 секунд")
                                 .arg(kMaxDelaySeconds));
    return static_cast<quint32>(seconds) * 1000u;
}

} // namespace vocblink
