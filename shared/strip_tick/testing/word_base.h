#pragma once
// WordBase: a word table in a temporary directory for tests of the strips, filled through a
// table of its own as the editor would fill it.

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace vocab::strip_tick::testing {

class WordBase {
public:
    // Creates DIR/enru.db in a fresh temporary directory.
    WordBase();

    // The directory path, usable as database name.
    QString directory() const { return m_dir.path(); }

    // Appends a record with the next sequence number. An absent word is left blank.
    void add(const std::optional<QString> &eword, const std::optional<QString> &rword);
    // Appends "word0" / "слово0" up to word<N-1> / слово<N-1>.
    void addNumbered(int count);
    void removeAll();

private:
    QTemporaryDir m_dir;
    int m_nextNpp = 1;
};

// The English and Russian words addNumbered gives the record at POSITION.
QString englishWord(int position);
QString russianWord(int position);

} // namespace vocab::strip_tick::testing
