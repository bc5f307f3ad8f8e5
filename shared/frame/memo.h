// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Memo: a multi-line text box that keeps its text exactly as it was given (CR LF line ends
// included), as the hidden locator memo and the help text box need; QPlainTextEdit alone would
// hand back LF only.

#include <QPlainTextEdit>
#include <QString>

namespace vocab::frame {

// The most characters (after line ends became CR LF) a memo takes from a file.
inline constexpr qsizetype kMemoCapacity = 1 << 20;

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    // The text exactly as last set, or as the user has edited it (line ends then CR LF).
    QString text() const;
    void setText(const QString &text);

private:
    QString m_text;
    bool m_settingText = false;
};

// Loads FILENAME into MEMO through loadMemoText, reading no more of the file than can fit. A text
// longer than kMemoCapacity throws Failure("Text exceeds memo capacity") and leaves the memo as
// it was.
void loadMemoFile(Memo &memo, const QString &fileName);

} // namespace vocab::frame
