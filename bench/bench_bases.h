#pragma once
// Word bases for the benchmarks: RECORDS records numbered 1..RECORDS ("word<i>", "слово<i>",
// "[wɜːd<i>]"), made with the schema module the first time they are asked for and kept under
// the build tree ($VOCAB_BENCH_CACHE overrides where), so later runs only read them.

#include <QString>

namespace vocab::bench {

// The directory of the base; made first when it is not there yet.
QString benchBase(int records);

// Where the bases are kept.
QString benchCacheDirectory();

} // namespace vocab::bench
