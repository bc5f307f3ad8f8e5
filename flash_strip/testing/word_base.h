#pragma once
// WordBase: a word base for one test in a temporary directory that is also the test's current
// directory, as the programs expect: the word table enru.db, the option table blum.db, and the
// locator file alias.dat naming the directory. The previous current directory comes back at
// the end.

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

namespace vocblink::testing {

class WordBase {
public:
    WordBase();
    ~WordBase();
    WordBase(const WordBase &) = delete;
    WordBase &operator=(const WordBase &) = delete;

    QString directory() const { return m_directory.path(); }

    // Appends a word pair through the store; an empty text leaves the field blank.
    void addWord(const QString &eword, const QString &rword);

    // Replaces every record of the option table by one record per value of Bl, written
    // straight into the file so that any text fits (QVariant() for a field without value).
    void setOptionRecords(const std::vector<QVariant> &values);
    // Bl of every record of the option table, in the table's own order.
    std::vector<QVariant> optionRecords() const;
    // Removes blum.db, as for a base without option table.
    void removeOptionTable();
    QString optionTablePath() const;

private:
    QTemporaryDir m_directory;
    QString m_previousCurrent;
    int m_words = 0;
};

} // namespace vocblink::testing
