// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/report_rows.h"

namespace vocab::bench {
namespace {

constexpr Measure kEmptyWindowStartup{"startup/empty_window"};
constexpr Measure kLabelWindowStartup{"startup/label_window"};
constexpr Measure kEmptyWindowPeak{"startup/empty_window", "peak_MiB"};
constexpr Measure kLabelWindowPeak{"startup/label_window", "peak_MiB"};
constexpr Measure kEmptyWindowWakeups{"idle", "empty_window_other_wakeups"};
constexpr Measure kEmptyWindowInactiveWakeups{"idle", "empty_window_inactive_other_wakeups"};
constexpr Measure kRawTickHeap{"tick_memory/raw_sqlite", "heap_growth_KiB"};
constexpr Measure kRawTickResident{"tick_memory/raw_sqlite", "rss_growth_KiB"};

// A leak of a single block per tick (32 bytes at least) would grow the heap by 31 KiB.
constexpr double kMaxHeapGrowthKiB = 16;

// The rows stay one figure a line, as a table is read; clang-format would put every field of a
// row on a line of its own.
// clang-format off
const ReportRow kRows[] = {
    // The running strips' tick (their Timer1 at 1 s, their windows on the X server), from its
    // timer event to the end of the repaint that shows its words, beside the floor probed the
    // same way: raw SQLite reading the kept total, the bucket of the drawn position and one short
    // step inside it, shown in one label. All three visit the same positions.
    {"running tick vocblink/10000", {"running_tick/vocblink/10000"}, "floor tick/10000",
     {"running_tick/floor/10000"}, "ms", 1.3, 1.0, "<= 1 ms, <= 1.3x", false, true},
    {"running tick vocstrip/10000", {"running_tick/vocstrip/10000"}, "floor tick/10000",
     {"running_tick/floor/10000"}, "ms", 1.3, 1.0, "<= 1 ms, <= 1.3x", false, true},
    {"running tick vocblink/100000", {"running_tick/vocblink/100000"}, "floor tick/100000",
     {"running_tick/floor/100000"}, "ms", 1.3, {}, "<= 1.3x"},
    {"running tick vocstrip/100000", {"running_tick/vocstrip/100000"}, "floor tick/100000",
     {"running_tick/floor/100000"}, "ms", 1.3, {}, "<= 1.3x"},
    {"running tick vocblink/1000000", {"running_tick/vocblink/1000000"}, "floor tick/1000000",
     {"running_tick/floor/1000000"}, "ms", 1.3, {}, "<= 1.3x", false, true},
    {"running tick vocstrip/1000000", {"running_tick/vocstrip/1000000"}, "floor tick/1000000",
     {"running_tick/floor/1000000"}, "ms", 1.3, {}, "<= 1.3x", false, true},
    {"running tick vocblink/10000000", {"running_tick/vocblink/10000000"}, "floor tick/10000000",
     {"running_tick/floor/10000000"}, "ms", 1.3, 100.0, "<= 100 ms, <= 1.3x", false, true},
    {"running tick vocstrip/10000000", {"running_tick/vocstrip/10000000"}, "floor tick/10000000",
     {"running_tick/floor/10000000"}, "ms", 1.3, 100.0, "<= 100 ms, <= 1.3x", false, true},
    // A ticking strip's resident memory on the largest base: its own, and the table file's
    // pages it reads through the memory map (the system's file cache, shared, given back
    // under pressure), beside the first on the smallest base; and the two together, which the
    // draw keeps flat in the base's size.
    {"resident memory vocblink, 10M", {"running_tick/vocblink/10000000", "resident_MiB"}, "10k",
     {"running_tick/vocblink/10000", "resident_MiB"}, "MiB", 1.1, {}, "<= 1.1x"},
    {"private memory vocblink, 10M", {"running_tick/vocblink/10000000", "private_MiB"}, "10k",
     {"running_tick/vocblink/10000", "private_MiB"}, "MiB", {}, {}, "-"},
    {"mapped file vocblink, 10M", {"running_tick/vocblink/10000000", "mapped_file_MiB"}, "10k",
     {"running_tick/vocblink/10000", "mapped_file_MiB"}, "MiB", {}, {}, "-"},
    // The floor a tick at a time at the strips' 1 s interval with its repaint, beside the same
    // SQL back to back in one process: what caches gone cold in a second's sleep and the
    // label's repaint add to every tick, the strips' too.
    {"floor tick/10000", {"running_tick/floor/10000"}, "raw_sqlite_tick/10000", {"raw_sqlite_tick/10000"},
     "ms", {}, {}, "-"},
    {"floor tick/100000", {"running_tick/floor/100000"}, "raw_sqlite_tick/100000",
     {"raw_sqlite_tick/100000"}, "ms", {}, {}, "-"},
    {"floor tick/1000000", {"running_tick/floor/1000000"}, "raw_sqlite_tick/1000000",
     {"raw_sqlite_tick/1000000"}, "ms", {}, {}, "-"},
    {"floor tick/10000000", {"running_tick/floor/10000000"}, "raw_sqlite_tick/10000000",
     {"raw_sqlite_tick/10000000"}, "ms", {}, {}, "-"},
    // The tick's store path alone, run back to back in one process on hidden labels: what the
    // store adds to the floor, without the window's part. The draw's target: under 1 ms of store
    // time at every size.
    {"store tick/10000", {"strip_tick/10000"}, "raw_sqlite_tick/10000", {"raw_sqlite_tick/10000"},
     "ms", {}, 1.0, "< 1 ms"},
    {"store tick/100000", {"strip_tick/100000"}, "raw_sqlite_tick/100000",
     {"raw_sqlite_tick/100000"}, "ms", {}, 1.0, "< 1 ms"},
    {"store tick/1000000", {"strip_tick/1000000"}, "raw_sqlite_tick/1000000",
     {"raw_sqlite_tick/1000000"}, "ms", {}, 1.0, "< 1 ms"},
    {"store tick/10000000", {"strip_tick/10000000"}, "raw_sqlite_tick/10000000",
     {"raw_sqlite_tick/10000000"}, "ms", {}, 1.0, "< 1 ms"},
    // A strip's first words in a fresh process with the base's files dropped from the file
    // cache: the start-up draw (open, count, draw) and the first tick, and what they read from
    // the disk, memory-mapped pages included; then its resident memory after 1,000 more ticks.
    // Each beside the same at 10,000 records.
    {"cold first words, 10M", {"cold_tick/10000000"}, "10k", {"cold_tick/10000"}, "ms", {}, 50.0, "< 50 ms"},
    {"cold read from disk, 10M", {"cold_tick/10000000", "disk_read_MB"}, "10k", {"cold_tick/10000", "disk_read_MB"},
     "MB", {}, 10.0, "< 10 MB"},
    {"resident memory after 1,000 ticks, 10M", {"cold_tick/10000000", "resident_MiB"}, "10k",
     {"cold_tick/10000", "resident_MiB"}, "MiB", 1.1, {}, "<= 1.1x"},
    // The tick in the strips' learning mode beside the same tick without it.
    {"learning tick/10000", {"learning_tick/10000"}, "plain tick/10000", {"plain_tick/10000"}, "ms", 1.2, {},
     "<= 1.2x", true},
    {"learning tick/1000000", {"learning_tick/1000000"}, "plain tick/1000000", {"plain_tick/1000000"}, "ms", 1.2,
     {}, "<= 1.2x", true},
    {"learning tick, 90% known/10000", {"learning_tick_mostly_known/10000"}, "plain tick/10000",
     {"plain_tick/10000"}, "ms", {}, {}, "-", true},
    // The same store path on a base on a PostgreSQL server (a private one on this machine, over
    // its Unix socket), beside libpq doing the least a tick needs of it, and beside the directory
    // base: what the server adds to the store and what the tick costs against a table file. And
    // the processor time the server's processes spend per tick, the draw's target on a server.
    {"server tick/1000000", {"server_strip_tick/1000000"}, "raw_server_tick/1000000",
     {"raw_server_tick/1000000"}, "ms", {}, {}, "-", true},
    {"server time per tick/1000000", {"server_strip_tick/1000000", "server_cpu_ms"}, "raw_server_tick/1000000",
     {"raw_server_tick/1000000", "server_cpu_ms"}, "ms", {}, 1.0, "< 1 ms", true},
    {"server tick vs directory/1000000", {"server_strip_tick/1000000"}, "strip_tick/1000000",
     {"strip_tick/1000000"}, "ms", {}, {}, "-", true},
    {"raw server tick/1000000", {"raw_server_tick/1000000"}, "raw_sqlite_tick/1000000",
     {"raw_sqlite_tick/1000000"}, "ms", {}, {}, "-", true},
    // Start-up to the first paint on 10,000 records under X with a window manager, and the peak
    // memory then; the floor is a window with one label, built and probed the same way, beside
    // an empty one.
    {"startup/label_window", {"startup/label_window"}, "startup/empty_window", kEmptyWindowStartup,
     "ms", {}, {}, "-"},
    {"startup/vocedit", {"startup/vocedit"}, "startup/label_window", kLabelWindowStartup, "ms", 1.3,
     {}, "<= 1.3x", false, true},
    {"startup/vocstrip", {"startup/vocstrip"}, "startup/label_window", kLabelWindowStartup, "ms",
     1.3, {}, "<= 1.3x", false, true},
    {"startup/vocblink", {"startup/vocblink"}, "startup/label_window", kLabelWindowStartup, "ms",
     1.3, {}, "<= 1.3x", false, true},
    // What libpq and the libraries it needs, which the kit loads when a server base is first
    // opened, would cost a start-up: the window with one label with them loaded.
    {"startup/label_window, libpq loaded", {"startup/label_window_libpq"}, "startup/label_window",
     kLabelWindowStartup, "ms", {}, {}, "-"},
    {"peak memory label_window, libpq loaded", {"startup/label_window_libpq", "peak_MiB"}, "label_window",
     kLabelWindowPeak, "MiB", {}, {}, "-"},
    {"peak memory label_window", {"startup/label_window", "peak_MiB"}, "empty_window",
     kEmptyWindowPeak, "MiB", {}, {}, "-"},
    {"peak memory vocedit", {"startup/vocedit", "peak_MiB"}, "label_window", kLabelWindowPeak, "MiB",
     1.3, {}, "<= 1.3x", false, true},
    {"peak memory vocstrip", {"startup/vocstrip", "peak_MiB"}, "label_window", kLabelWindowPeak,
     "MiB", 1.3, {}, "<= 1.3x", false, true},
    {"peak memory vocblink", {"startup/vocblink", "peak_MiB"}, "label_window", kLabelWindowPeak,
     "MiB", 1.3, {}, "<= 1.3x", false, true},
    // The picture strip's picture step at a tick, its warm-up done, beside a bare libjpeg-turbo
    // decode of 500 x 120 pictures, for such pictures and for photographs alike; a picture's
    // decode, which the warm-up makes between the ticks; and the strip's peak memory with
    // photographs beside that with 500 x 120 pictures.
    {"picture_step/500x120", {"picture_step/500x120"}, "raw_jpeg_decode", {"raw_jpeg_decode"}, "ms",
     1.5, {}, "<= 1.5x"},
    {"picture_step/8000x6000", {"picture_step/8000x6000"}, "raw_jpeg_decode", {"raw_jpeg_decode"},
     "ms", 1.5, {}, "<= 1.5x"},
    {"picture_decode/500x120", {"picture_decode/500x120"}, "raw_jpeg_decode", {"raw_jpeg_decode"},
     "ms", {}, {}, "-"},
    {"picture_decode/8000x6000", {"picture_decode/8000x6000"}, "raw_jpeg_decode",
     {"raw_jpeg_decode"}, "ms", {}, {}, "-"},
    {"peak memory photographs", {"picture_memory/8000x6000", "peak_MiB"}, "500x120",
     {"picture_memory/500x120", "peak_MiB"}, "MiB", 1.1, {}, "<= 1.1x"},
    // Between ticks, under X: wake-ups that no timer of the program's own accounts for, with
    // the window active as it comes up, and while another window is active, as when the user
    // works elsewhere. The picture strip's interval box has the focus as it comes up, and its
    // text cursor blinks: the design's caret, counted apart.
    {"caret blinks vocstrip, active", {"idle", "vocstrip_caret_wakeups"}, "-", {}, "", {}, {}, "-", false, true},
    {"wake-ups vocstrip, active", {"idle", "vocstrip_other_wakeups"}, "empty_window",
     kEmptyWindowWakeups, "", 1.0, {}, "<= floor's", false, true},
    {"wake-ups vocstrip, inactive", {"idle", "vocstrip_inactive_other_wakeups"}, "empty_window",
     kEmptyWindowInactiveWakeups, "", 1.0, {}, "<= floor's"},
    {"wake-ups vocblink, active", {"idle", "vocblink_other_wakeups"}, "empty_window",
     kEmptyWindowWakeups, "", 1.0, {}, "<= floor's", false, true},
    {"wake-ups vocblink, inactive", {"idle", "vocblink_inactive_other_wakeups"}, "empty_window",
     kEmptyWindowInactiveWakeups, "", 1.0, {}, "<= floor's"},
    {"wake-ups vocedit, active", {"idle", "vocedit_other_wakeups"}, "empty_window",
     kEmptyWindowWakeups, "", {}, {}, "-"},
    {"wake-ups vocedit, inactive", {"idle", "vocedit_inactive_other_wakeups"}, "empty_window",
     kEmptyWindowInactiveWakeups, "", {}, {}, "-"},
    // Memory over 1,000 ticks.
    {"heap growth vocstrip", {"tick_memory/vocstrip", "heap_growth_KiB"}, "raw_sqlite", kRawTickHeap,
     "KiB", {}, kMaxHeapGrowthKiB, "<= 16 KiB"},
    {"heap growth vocblink", {"tick_memory/vocblink", "heap_growth_KiB"}, "raw_sqlite", kRawTickHeap,
     "KiB", {}, kMaxHeapGrowthKiB, "<= 16 KiB"},
    // Resident memory moves by whole pages, and by a picture's 240 KiB as the picture strip's
    // mapped picture buffers come and go, so it tells a leak less surely than the heap does.
    {"RSS growth vocstrip", {"tick_memory/vocstrip", "rss_growth_KiB"}, "raw_sqlite",
     kRawTickResident, "KiB", {}, {}, "-"},
    {"RSS growth vocblink", {"tick_memory/vocblink", "rss_growth_KiB"}, "raw_sqlite",
     kRawTickResident, "KiB", {}, {}, "-"},
    // The editor at 1,000,000 records, beside raw SQLite doing the least each step needs.
    {"editor_first_screen", {"editor_first_screen"}, "raw_first_screen", {"raw_first_screen"}, "ms",
     {}, 300.0, "<= 300 ms", true, true},
    // The first screen on the same records on a PostgreSQL server base, beside libpq sending the
    // raw first screen's SQL on a new connection, and beside the directory base.
    {"editor_first_screen_server", {"editor_first_screen_server"}, "raw_first_screen_server",
     {"raw_first_screen_server"}, "ms", {}, 300.0, "<= 300 ms", true},
    {"first screen server vs directory", {"editor_first_screen_server"}, "editor_first_screen",
     {"editor_first_screen"}, "ms", {}, {}, "-", true},
    {"raw first screen server", {"raw_first_screen_server"}, "raw_first_screen", {"raw_first_screen"}, "ms",
     {}, {}, "-", true},
    {"editor_sort_order/0", {"editor_sort_order/0"}, "raw_sort_order/0", {"raw_sort_order/0"}, "ms",
     {}, 300.0, "<= 300 ms", true},
    {"editor_sort_order/1", {"editor_sort_order/1"}, "raw_sort_order/1", {"raw_sort_order/1"}, "ms",
     {}, 300.0, "<= 300 ms", true},
    {"editor_sort_order/2", {"editor_sort_order/2"}, "raw_sort_order/2", {"raw_sort_order/2"}, "ms",
     {}, 300.0, "<= 300 ms", true},
    {"editor_sort_order/3", {"editor_sort_order/3"}, "raw_sort_order/3", {"raw_sort_order/3"}, "ms",
     {}, 300.0, "<= 300 ms", true},
    {"editor_jump_to_last", {"editor_jump_to_last"}, "raw_jump_to_last", {"raw_jump_to_last"}, "ms",
     {}, 50.0, "<= 50 ms", true},
    {"editor_page_down", {"editor_page_down"}, "raw_page_down", {"raw_page_down"}, "ms", {}, 16.0,
     "<= 16 ms", true},
    {"editor_post", {"editor_post"}, "raw_post", {"raw_post"}, "ms", {}, 50.0, "<= 50 ms", true},
    // The find box: the seek as the user types (the first one after a switch of the order also
    // walks the index once for its milestones), and a search through the whole table.
    {"editor_find_prefix/0", {"editor_find_prefix/0"}, "raw_find_prefix/0", {"raw_find_prefix/0"}, "ms",
     {}, 5.0, "<= 5 ms", true},
    {"editor_find_prefix/1", {"editor_find_prefix/1"}, "raw_find_prefix/1", {"raw_find_prefix/1"}, "ms",
     {}, 5.0, "<= 5 ms", true},
    {"editor_find_prefix/2", {"editor_find_prefix/2"}, "raw_find_prefix/2", {"raw_find_prefix/2"}, "ms",
     {}, 5.0, "<= 5 ms", true},
    {"editor_find_prefix/3", {"editor_find_prefix/3"}, "raw_find_prefix/3", {"raw_find_prefix/3"}, "ms",
     {}, 5.0, "<= 5 ms", true},
    // The same step as the user sees it, on the X server: the key's delivery to the end of the
    // window's repaint that shows the found record, in the slowest of the four orders, beside a
    // bare window whose line edit's key repaints a label.
    {"find as you type under X, editor/*", {"find_as_you_type_x/editor/*"}, "key-to-paint floor",
     {"find_as_you_type_x/floor"}, "ms", 1.3, {}, "<= 1.3x", true, true},
    {"editor_find_prefix_first/*", {"editor_find_prefix_first/*"}, "raw_find_prefix/*", {"raw_find_prefix/*"},
     "ms", {}, {}, "-", true},
    {"editor_find_contains", {"editor_find_contains"}, "raw_find_contains", {"raw_find_contains"}, "ms", {},
     {}, "-", true},
    // Typing text that begins no key of the order: the key waits for the seek and one turn of the
    // search through every field (a frame's time at most); the search then runs between events.
    {"editor_find_other_field_key", {"editor_find_other_field_key"}, "raw_find_prefix/0",
     {"raw_find_prefix/0"}, "ms", {}, 20.0, "<= 20 ms", true},
    {"editor_find_other_field", {"editor_find_other_field"}, "raw_find_contains", {"raw_find_contains"}, "ms",
     {}, {}, "-", true},
    {"peak memory editor, 1M", {"editor_*", "peak_MiB"}, "-", {}, "MiB", {}, 100.0, "<= 100 MiB",
     true},
    // 80 MB, 76.3 MiB: the grid's rows must cost less than 8 bytes a record.
    {"peak memory editor, 10M", {"vocedit_memory/10000000", "peak_MiB"}, "-", {}, "MiB", {}, 76.3,
     "< 80 MB", true, true},
    // import reads a list a line at a time: its peak is the records it keeps (some 300 bytes
    // each as QStrings) and the new table's mapped pages, never the file; /dev/zero on the
    // standard input is refused at its first line, at the cost of a one-record import.
    {"peak memory import, 500 MB list", {"import_memory/list_500MB", "peak_MiB"}, "the list's size",
     {"import_memory/list_500MB", "list_MiB"}, "MiB", 7.0, {}, "<= 7x", true},
    {"peak memory import, /dev/zero", {"import_memory/dev_zero", "peak_MiB"}, "one record",
     {"import_memory/one_record", "peak_MiB"}, "MiB", 1.1, {}, "<= 1.1x", true},
    // voctool on 1,000,000 records beside the sqlite3 shell doing the same (bench/voctool_bench.cpp).
    {"voctool import, 1M", {"voctool_import"}, "sqlite3 .import", {"floor_import"}, "ms", 1.3, {}, "<= 1.3x",
     true, true},
    {"peak memory voctool import, 1M", {"voctool_import", "peak_MiB"}, "sqlite3 .import", {"floor_import", "peak_MiB"},
     "MiB", {}, {}, "-", true},
    {"voctool export, 1M", {"voctool_export"}, "sqlite3 .mode tabs", {"floor_export"}, "ms", 1.3, {}, "<= 1.3x",
     true},
    {"voctool export to a file, 1M", {"voctool_export_to_file"}, "sqlite3 .mode tabs", {"floor_export"}, "ms", 1.3,
     {}, "<= 1.3x", true},
    {"peak memory voctool export, 1M", {"voctool_export", "peak_MiB"}, "sqlite3 .mode tabs", {"floor_export", "peak_MiB"},
     "MiB", {}, {}, "-", true},
};
// clang-format on

} // namespace

std::span<const ReportRow> reportRows()
{
    return kRows;
}

} // namespace vocab::bench
