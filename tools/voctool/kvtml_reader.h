#pragma once
// Reading KDE Parley's vocabulary documents (KVTML 2) into word records.

#include "shared/store/schema.h"

#include <QByteArray>

#include <vector>

namespace vocab::voctool {

struct KvtmlWords {
    std::vector<vocab::store::WordRecord> records; // in the document's order
    int skipped = 0; // entries left out: no English or no Russian text, or a text too long
};

// The entries of a KVTML document (root element kvtml, version 2.0) that have both an English
// and a Russian translation; the identifiers are told by their locale ("en", "en_GB", "ru"),
// else by their name ("English", "Russian"). The English translation's pronunciation becomes
// the transcription, and an entry's numeric id its Npp (none when the id is not a whole
// number). Fails with the line and what is wrong for a document that is no well-formed KVTML 2,
// and when it names no English or no Russian identifier.
KvtmlWords readKvtmlWords(const QByteArray &content);

} // namespace vocab::voctool
