#pragma once
// ConfigHome: a user's configuration folder of its own for a test, made XDG_CONFIG_HOME for as
// long as it lives; the previous value comes back at its end. What it cannot write is a fatal
// failure of the running test.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vocab::frame::testing {

class ConfigHome {
public:
    ConfigHome();
    ~ConfigHome();
    ConfigHome(const ConfigHome &) = delete;
    ConfigHome &operator=(const ConfigHome &) = delete;

    QString path() const { return m_dir.path(); }
    // Makes TEXT the whole content of the kit's settings file, vocab/vocab.ini.
    void writeSettings(const QByteArray &text) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_wasSet;
};

} // namespace vocab::frame::testing
