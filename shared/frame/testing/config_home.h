// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ConfigHome: a user's configuration folder of its own for a test, made XDG_CONFIG_HOME for as
// long as it lives; the previous value comes back at its end. What it cannot write is a fatal
// failure of the running test. DataHome: the same for the user's data folder, XDG_DATA_HOME.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vocab::frame::testing {

// A temporary folder made the value of an environment variable while it lives.
class HomeFolder {
public:
    explicit HomeFolder(const char *variable);
    ~HomeFolder();
    HomeFolder(const HomeFolder &) = delete;
    HomeFolder &operator=(const HomeFolder &) = delete;

    QString path() const { return m_dir.path(); }

protected:
    QTemporaryDir m_dir;

private:
    const char *m_variable;
    QByteArray m_previous;
    bool m_wasSet;
};

class ConfigHome : public HomeFolder {
public:
    ConfigHome()
        : HomeFolder("XDG_CONFIG_HOME")
    {
    }

    // Makes TEXT the whole content of the kit's settings file, vocab/vocab.ini.
    void writeSettings(const QByteArray &text) const;
};

class DataHome : public HomeFolder {
public:
    DataHome()
        : HomeFolder("XDG_DATA_HOME")
    {
    }
};

} // namespace vocab::frame::testing
