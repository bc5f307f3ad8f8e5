// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/memo.h"

#include "shared/core/failure.h"
#include "shared/core/memo_text.h"

namespace vocab::frame {

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Typing changes the text; keep it in the memo's own CR LF form.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            m_text = toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    });
}

QString Memo::text() const
{
    return m_text;
}

void Memo::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_settingText = true;
    setPlainText(shown);
    m_settingText = false;
}

void loadMemoFile(Memo &memo, const QString &fileName)
{
    // One byte more than fits is enough to know the text does not fit.
    const QString text = loadMemoText(fileName, kMemoCapacity + 1);
    if (text.size() > kMemoCapacity)
        throw Failure(QStringLiteral("Text exceeds memo capacity"));
    memo.setText(text);
}

} // namespace vocab::frame
