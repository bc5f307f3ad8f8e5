/*
 * Plans an import with --update without changing the word base: it loads the stored words into a
 * map keyed by English word, then sorts each list record into additions, changes or unchanged.
 * List records are compared with the stored ones, not with each other, so two with the same new
 * word are both additions.
 */
#include "tools/voctool/word_update.h"

#include "shared/store/collation.h"
#include "shared/store/schema.h"

#include <map>

namespace vocab::voctool {

namespace {

// The map must order its keys as the store compares words; plain byte order would treat spellings
// that differ in case as different words and add them again.
struct StoreOrder {
    bool operator()(const QByteArray &a, const QByteArray &b) const { return vocab::store::compareWords(a, b) < 0; }
};

using Stored = vocab::store::StoredWord;

std::map<QByteArray, Stored, StoreOrder> storedByEnglish(const QString &directory)
{
    std::map<QByteArray, Stored, StoreOrder> stored;
    for (Stored &word : vocab::store::wordsWithEnglish(directory))
        stored.emplace(word.record.english.toUtf8(), std::move(word));  // the first one stays
    return stored;
}

} // namespace

WordUpdate planUpdate(const QString &directory, const vocab::words::WordList &records)
{
    const auto stored = storedByEnglish(directory);
    WordUpdate update;
    for (const vocab::store::WordRecord &record : records) {
        // A blank English word is not looked up, so such a record is added even if the store holds
        // a blank one.
        const auto found = record.english.isEmpty() ? stored.end() : stored.find(record.english.toUtf8());
        if (found == stored.end()) {
            update.additions.push_back(record);
            continue;
        }
        const Stored &match = found->second;
        // Lists of two or three columns carry no transcription: a blank one keeps the stored one.
        const QString transcription = record.transcription.isEmpty() ? match.record.transcription : record.transcription;
        if (match.record.russian == record.russian && match.record.transcription == transcription) {
            ++update.unchanged;
            continue;
        }
        // Starting from the stored record keeps its Npp and its spelling of the English word. With
        // 5, Cat, кот stored, a list record 9, cat, кошка gives 5, Cat, кошка.
        vocab::store::WordRecord after = match.record;
        after.russian = record.russian;
        after.transcription = transcription;
        update.changes.push_back({match.rowid, record.russian, transcription});
        update.changed.push_back({match.record, after});
    }
    return update;
}

} // namespace vocab::voctool
