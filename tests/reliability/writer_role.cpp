// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor_io.h"
#include "tests/reliability/actor_roles.h"
#include "tests/reliability/word_table.h"

#include "shared/core/failure.h"

#include <iterator>
#include <random>

namespace vocab::reliability {

namespace {

using Kind = WordChange::Kind;

// The mixed run keeps the table between these sizes, so that every kind of change keeps coming.
constexpr size_t kFewest = 10;
constexpr size_t kMost = 80;

int randomNpp(const WordState &state, std::mt19937 &random)
{
    return std::next(state.begin(), long(random() % state.size()))->first;
}

enum class Mix { Changes, Grow, Mixed };

Mix mixNamed(const QString &name)
{
    if (name == QLatin1String("changes"))
        return Mix::Changes;
    if (name == QLatin1String("grow"))
        return Mix::Grow;
    if (name == QLatin1String("mixed"))
        return Mix::Mixed;
    throw vocab::Failure(QStringLiteral("no such mix: %1").arg(name));
}

WordChange nextChange(const WordState &state, std::mt19937 &random, Mix mix, int step, const QString &word)
{
    const int newNpp = state.empty() ? 1 : state.rbegin()->first + 1;
    if (mix == Mix::Changes)
        return {Kind::Change, randomNpp(state, random), word};
    if (mix == Mix::Grow)
        return step % 2 == 0 ? WordChange{Kind::Insert, newNpp, word}
                             : WordChange{Kind::Change, randomNpp(state, random), word};
    if (state.size() < kFewest)
        return {Kind::Insert, newNpp, word};
    const unsigned roll = random() % 10;
    if (roll < 6)
        return {Kind::Change, randomNpp(state, random), word};
    if (roll < 8 && state.size() < kMost)
        return {Kind::Insert, newNpp, word};
    return {Kind::Delete, randomNpp(state, random), {}};
}

// Steps to the record by its place in numpp order, as a grid row does, and makes sure it is
// the record the writer means.
void goToRecord(vocab::store::Table &table, const WordState &state, int npp)
{
    table.moveTo(std::distance(state.begin(), state.find(npp)));
    const int found = table.fieldText(QStringLiteral("Npp")).toInt();
    if (found != npp)
        throw vocab::Failure(QStringLiteral("the table is out of step: Npp %1 where %2 should be").arg(found).arg(npp));
}

void perform(vocab::store::Table &table, const WordState &state, const WordChange &change)
{
    switch (change.kind) {
    case Kind::Change:
        goToRecord(table, state, change.npp);
        table.edit();
        table.setFieldText(QStringLiteral("Eword"), change.english);
        break;
    case Kind::Insert:
        table.append();
        table.setFieldText(QStringLiteral("Npp"), QString::number(change.npp));
        table.setFieldText(QStringLiteral("Eword"), change.english);
        table.setFieldText(QStringLiteral("Rword"), QStringLiteral("слово-") + change.english);
        table.setFieldText(QStringLiteral("Trans"), QStringLiteral("[ˈwɜːd]"));
        break;
    case Kind::Delete:
        goToRecord(table, state, change.npp);
        table.remove();
        return;
    }
    table.post();
}

} // namespace

// The kit's programs post to a base that others read in bursts, as a user's actions come, and
// rest in their event loops in between; BURST gives this writer such rests. A writer that never
// rests is none of them: in SQLite's rollback journal a writer holds the file locked while its
// disk syncs, and on a busy machine that may be the only time a reader gets the processor, so
// such a writer can keep a reader out however often the reader tries.
int runWriter(const QStringList &args)
{
    if (args.size() != 5)
        throw vocab::Failure(QStringLiteral("writer DIR SEED COUNT changes|grow|mixed BURST"));
    const int seed = args[1].toInt();
    const int count = args[2].toInt();
    const Mix mix = mixNamed(args[3]);
    const int burst = args[4].toInt(); // posts between rests of a millisecond; 0: no rests

    vocab::store::Table table(QStringLiteral("Table1"));
    openWordTable(table, args[0]);
    WordState state = readWordState(table);
    std::mt19937 random{unsigned(seed)};
    say(QStringLiteral("ready"));
    for (int i = 0; (count == 0 || i < count) && !stopRequested(burst > 0 && i % burst == 0 ? 1 : 0); ++i) {
        const WordChange change = nextChange(state, random, mix, i, QStringLiteral("w%1-%2").arg(seed).arg(i));
        say(QStringLiteral("try ") + toLine(change));
        perform(table, state, change);
        apply(state, change);
        say(QStringLiteral("done"));
    }
    table.close();
    return 0;
}

} // namespace vocab::reliability
