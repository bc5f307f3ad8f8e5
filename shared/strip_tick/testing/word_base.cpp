#include "shared/strip_tick/testing/word_base.h"

#include "shared/store/schema.h"
#include "shared/store/table.h"

namespace vocab::strip_tick::testing {

namespace {

// Opens TABLE on the word table of DIRECTORY, as a second program would.
void openOn(vocab::store::Table &table, const QString &directory)
{
    table.setDatabaseName(directory);
    table.setTableName(QStringLiteral("enru.db"));
    table.open();
}

} // namespace

WordBase::WordBase()
{
    vocab::store::createWordTable(directory());
}

void WordBase::add(const std::optional<QString> &eword, const std::optional<QString> &rword)
{
    vocab::store::Table table(QStringLiteral("Writer"));
    openOn(table, directory());
    table.append();
    table.setFieldText(QStringLiteral("Npp"), QString::number(m_nextNpp++));
    if (eword)
        table.setFieldText(QStringLiteral("Eword"), *eword);
    if (rword)
        table.setFieldText(QStringLiteral("Rword"), *rword);
    table.post();
}

void WordBase::addNumbered(int count)
{
    for (int i = 0; i < count; ++i)
        add(englishWord(i), russianWord(i));
}

void WordBase::removeAll()
{
    vocab::store::Table table(QStringLiteral("Writer"));
    openOn(table, directory());
    while (!table.isEmpty())
        table.remove();
}

QString englishWord(int position)
{
    return QStringLiteral("word%1").arg(position);
}

QString russianWord(int position)
{
    return QStringLiteral("слово%1").arg(position);
}

} // namespace vocab::strip_tick::testing
