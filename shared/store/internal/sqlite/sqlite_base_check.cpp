// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The directory base's check: the table files as SQLite sees them (its integrity check), as
// the programs do (the tables, fields and indexes they rely on), what the kit never puts there
// (triggers, views, virtual tables, the draw's own triggers apart) and the draw's counts.
#include "shared/store/internal/sqlite/sqlite_word_base.h"

#include "shared/core/failure.h"
#include "shared/store/collation.h"
#include "shared/store/table_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <vector>

namespace vocab::store {

namespace {

// What check says of a trigger, view or virtual table, after naming it.
QLatin1String plantedObjectVerdict()
{
    return QLatin1String(
        " was not made by this kit and may run SQL of whoever made the file: voctool repair removes it");
}

// What check says of text indexes that only a rebuild in the order in force puts right.
const QString kEarlierOrderProblem = QStringLiteral(
    "the text indexes are in the order of an earlier version of the kit, which sorted letters outside "
    "Windows-1251 (such as É) after Z: run voctool repair to rebuild them; no record is lost");

struct FieldRule {
    QString name;
    bool integer;
};

struct IndexRule {
    QString name;
    FieldRule field;
};

struct TableRule {
    QString fileName;
    QString tableName;
    std::vector<FieldRule> fields;
    std::vector<IndexRule> indexes;
};

const std::vector<TableRule> &tableRules()
{
    static const FieldRule npp{QStringLiteral("Npp"), true};
    static const FieldRule eword{QStringLiteral("Eword"), false};
    static const FieldRule rword{QStringLiteral("Rword"), false};
    static const FieldRule trans{QStringLiteral("Trans"), false};
    static const std::vector<TableRule> rules{
        {QStringLiteral("enru.db"),
         QStringLiteral("enru"),
         {npp, eword, rword, trans},
         {{QStringLiteral("numpp"), npp},
          {QStringLiteral("er"), eword},
          {QStringLiteral("re"), rword},
          {QStringLiteral("transcr"), trans}}},
        {QStringLiteral("blum.db"), QStringLiteral("blum"), {{QStringLiteral("Bl"), false}}, {}},
    };
    return rules;
}

// SQLite's own reading of a declared type (its type affinity rules).
bool isIntegerType(const QString &type)
{
    return type.contains(QLatin1String("INT"), Qt::CaseInsensitive);
}

bool isTextType(const QString &type)
{
    for (const char *word : {"CHAR", "CLOB", "TEXT"}) {
        if (type.contains(QLatin1String(word), Qt::CaseInsensitive))
            return !isIntegerType(type);
    }
    return false;
}

// The table file as the store finds it: the exact name, else one that differs only in case.
QString findTableEntry(const QString &directory, const QString &fileName)
{
    const QDir dir(directory);
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

class TableCheck {
public:
    TableCheck(const TableRule &rule, QStringList &problems)
        : m_rule(rule)
        , m_problems(problems)
    {
    }

    void run(const QString &path)
    {
        const TableFileLayout layout = readTableFileLayout(path, m_rule.tableName);
        if (inEarlierOrder(layout)) {
            problem(kEarlierOrderProblem);
        } else {
            for (const QString &answer : layout.integrityProblems)
                problem(QStringLiteral("integrity check: %1").arg(answer));
        }
        for (const PlantedObject &object : layout.planted)
            problem(object.described() + plantedObjectVerdict());
        for (const QString &text : layout.drawBucketProblems)
            problem(text);
        if (layout.table.isEmpty()) {
            problem(QStringLiteral("the table %1 is missing").arg(m_rule.tableName));
            return;
        }
        checkFields(layout.fields);
        for (const IndexRule &index : m_rule.indexes)
            checkIndex(layout.indexes, index);
    }

    void problem(const QString &text) { m_problems << m_rule.fileName + QStringLiteral(": ") + text; }

private:
    // Whether every problem SQLite found is a text index out of step with its table, in a file
    // whose text indexes were built in an earlier order: what a rebuild mends, not damage.
    bool inEarlierOrder(const TableFileLayout &layout) const
    {
        if (layout.collationVersion >= kCollationVersion || layout.integrityProblems.isEmpty())
            return false;
        return std::all_of(
            layout.integrityProblems.begin(), layout.integrityProblems.end(), [this](const QString &answer) {
                return std::any_of(m_rule.indexes.begin(), m_rule.indexes.end(), [&answer](const IndexRule &index) {
                    return !index.field.integer && answer.endsWith(QStringLiteral(" index %1").arg(index.name));
                });
            });
    }

    void checkFields(const std::vector<DeclaredField> &declared)
    {
        std::map<QString, QString> types; // folded field name -> declared type
        for (const DeclaredField &field : declared)
            types[field.name.toCaseFolded()] = field.type;
        for (const FieldRule &field : m_rule.fields) {
            const auto found = types.find(field.name.toCaseFolded());
            if (found == types.end())
                problem(QStringLiteral("the field %1 is missing").arg(field.name));
            else if (field.integer ? !isIntegerType(found->second) : !isTextType(found->second))
                problem(QStringLiteral("the field %1 is of type '%2', not %3")
                            .arg(field.name, found->second,
                                 field.integer ? QStringLiteral("an integer type") : QStringLiteral("a text type")));
        }
    }

    void checkIndex(const std::vector<DeclaredIndex> &declared, const IndexRule &rule)
    {
        const auto index = std::find_if(declared.begin(), declared.end(), [&rule](const DeclaredIndex &index) {
            return index.name.compare(rule.name, Qt::CaseInsensitive) == 0;
        });
        if (index == declared.end()) {
            problem(QStringLiteral("the index %1 is missing").arg(rule.name));
            return;
        }
        if (index->keys.size() != 1 || index->keys[0].compare(rule.field.name, Qt::CaseInsensitive) != 0) {
            problem(QStringLiteral("the index %1 orders by (%2), not by %3")
                        .arg(rule.name, index->keys.join(QStringLiteral(", ")), rule.field.name));
        } else if (!rule.field.integer && index->collation != QLatin1String(kCollationName)) {
            problem(QStringLiteral("the index %1 uses the collation %2, not %3")
                        .arg(rule.name, index->collation, QLatin1String(kCollationName)));
        }
    }

    const TableRule &m_rule;
    QStringList &m_problems;
};

} // namespace

bool isPlantedObjectProblem(const QString &problem)
{
    return problem.endsWith(plantedObjectVerdict());
}

bool isEarlierOrderProblem(const QString &problem)
{
    return problem.endsWith(QLatin1String(": ") + kEarlierOrderProblem);
}

QStringList checkTableFiles(const QString &directory)
{
    if (!QFileInfo(directory).isDir())
        return {QStringLiteral("%1: no such directory").arg(directory)};
    QStringList problems;
    for (const TableRule &rule : tableRules()) {
        TableCheck check(rule, problems);
        const QString path = findTableEntry(directory, rule.fileName);
        if (path.isEmpty()) {
            check.problem(QStringLiteral("the file is missing"));
        } else if (!QFileInfo(path).isFile()) {
            check.problem(QStringLiteral("not a file"));
        } else {
            try {
                check.run(path);
            } catch (const Failure &failure) {
                check.problem(failure.message());
            }
        }
    }
    return problems;
}

} // namespace vocab::store
