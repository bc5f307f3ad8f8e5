#pragma once
// The health check of a word base: what `voctool check` reports. It looks at the files the way
// SQLite does (the integrity check) and the way the programs do (the tables, fields and indexes
// they rely on).

#include "shared/store/table_files.h"

#include <QString>
#include <QStringList>

namespace vocab::voctool {

// The problems found in the word base in DIRECTORY, each a sentence naming its file; empty when
// the base is sound. The word table enru.db must pass SQLite's integrity check and hold the
// table enru with the fields Npp (integer), Eword, Rword, Trans (text) and the indexes numpp,
// er, re, transcr, each on its one field, the text ones in the kit's collation. The option
// table blum.db must pass the integrity check and hold the table blum with the text field Bl.
// Neither may hold a trigger, a view or a virtual table: the kit makes none, so one is SQL
// planted by whoever made the file (plantedObjectProblem).
QStringList checkWordBase(const QString &directory);

// The sentence checkWordBase gives for OBJECT (after its file's name), and whether PROBLEM is
// one: what repair mends by removing the object.
QString plantedObjectProblem(const vocab::store::PlantedObject &object);
bool isPlantedObjectProblem(const QString &problem);

// The records of a sound word base that the strips cannot show, each a sentence naming the
// record by its Npp and words: a blank English or Russian word fails every tick that draws it.
QStringList findUnshowableRecords(const QString &directory);

// The same two for the server base that the alias NAME names: its tables enru and blum as the
// programs open them (fields and indexes), and its records that the strips cannot show.
QStringList checkServerWordBase(const QString &name);
QStringList findUnshowableServerRecords(const QString &name);

} // namespace vocab::voctool
