#pragma once
// InstalledData: a small stand-in for the data installed with the programs, in the layout
// installedDataDirectory() has: read.me, shapes/0.jpg..31.jpg and a three-pair words.tsv.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vocab::kit::testing {

class InstalledData {
public:
    InstalledData();

    QString path() const { return m_dir.path(); }
    // The word list's pairs as voctool export writes them.
    static QByteArray exportedWords();
    static QByteArray readMe();
    // Removes the sample word list, so that laying out a base from it fails.
    void removeWordList() const;

private:
    QTemporaryDir m_dir;
};

// The word table of BASE as voctool export writes it; empty when there is none.
QByteArray exportedBase(const QString &base);
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &content);

} // namespace vocab::kit::testing
