#pragma once
// How this program's connections read table files of a directory base: through a memory map of
// the whole file, or through a private page cache (the default).

namespace vocab::store {

// Whether connections opened from now on map their whole file (as far as SQLite's build
// allows). The strips count the word table's index at every tick: mapped, a count reads the
// system's cached pages in place instead of copying them in again. The editor keeps the page
// cache: it reads a screen of rows at a time, and a map would count every page of the file it
// ever read as its own resident memory. A server base reads through its server either way.
void setMappedReads(bool on);

} // namespace vocab::store
