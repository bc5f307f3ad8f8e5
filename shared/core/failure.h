// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one kind of failure the kit raises: it carries the text the user will read in the error
// box. Handlers never catch it; the program frame's handler wrapper shows it.

#include <QString>
#include <stdexcept>

namespace vocab {

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace vocab
