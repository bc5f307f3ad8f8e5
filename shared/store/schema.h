#pragma once
// The one place that creates table files: the word table and the flash option table. The
// programs never create a table; voctool, tests and benchmarks do.

#include <QString>

namespace vocab::store {

inline constexpr int kWordFieldWidth = 255;

// Creates DIR/enru.db: Npp INTEGER, Eword, Rword, Trans VARCHAR(255); indexes numpp, er, re,
// transcr. Fails when the file exists.
void createWordTable(const QString &directory);
// Creates DIR/blum.db: Bl VARCHAR(1), no record. Fails when the file exists.
void createOptionTable(const QString &directory);

} // namespace vocab::store
