// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/delay.h"

#include "shared/strips/timer_seconds.h"

#include <QInputDialog>
#include <QLineEdit>

namespace vocab::vocblink {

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
    using vocab::frame::kMaxTimerSeconds;
    return vocab::frame::secondsAsInterval(
        answer, QStringLiteral("Задержка должна быть от 0 до %1 секунд").arg(kMaxTimerSeconds));
}

} // namespace vocab::vocblink
