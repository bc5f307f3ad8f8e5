# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shows that include_rules.cmake and tree_include_rules.cmake refuse each kind of broken include,
# naming the file and the rule: it runs the checks on small scratch trees of a few files under WORK_DIR.
cmake_minimum_required(VERSION 3.20)
string(RANDOM LENGTH 12 run)
set(root "${WORK_DIR}/include_rules_test-${run}")

# Runs the check RULES (its folder given as -D<DIR_OPTION>) on a scratch tree of the one FILE,
# which includes INCLUDE, and expects it to refuse, saying EXPECTED.
function(expect_refusal rules dir_option file include expected)
  string(RANDOM LENGTH 8 name)
  set(tree "${root}/${name}")
  file(WRITE "${tree}/${file}" "#include \"${include}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D${dir_option}=${tree} -P ${rules}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${file} including ${include}: expected a refusal saying\n  ${expected}\ngot (${result}):\n${err}")
  endif()
endfunction()

# Runs the check RULES on the scratch tree TREE and expects it to pass.
function(expect_allowed rules dir_option tree)
  execute_process(COMMAND ${CMAKE_COMMAND} -D${dir_option}=${tree} -P ${rules} RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "includes the rules allow were refused:\n${err}")
  endif()
endfunction()

function(expect_refused file include rule)
  expect_refusal(${RULES} STORE_DIR ${file} shared/store/${include} "shared/store/${file} includes shared/store/${include}: ${rule}")
endfunction()

expect_refused(internal/server/server_x.cpp internal/sqlite/sqlite.h "the server side never includes the SQLite side")
expect_refused(internal/sqlite/x.cpp internal/server/server_base.h "the SQLite side never includes the server side")
expect_refused(internal/sqlite/x.cpp internal/open_table_source.h "a side never includes the chooser")
expect_refused(internal/table_source.cpp internal/sqlite/sqlite.h "the seam names no kind of database")
expect_refused(backup.cpp internal/server/server_alias.h "the public names no kind of database")
expect_refused(internal/row_order.h internal/open_table_source.h "the seam never includes the chooser")
expect_refused(table.cpp testing/word_base.h "only tests include the test fixtures")

# What the rules allow passes: the chooser knows both sides, a side's test its fixtures.
set(store "${root}/allowed")
file(WRITE "${store}/internal/open_table_source.cpp"
     "#include \"shared/store/internal/server/server_session.h\"\n#include \"shared/store/internal/sqlite/sqlite_table.h\"\n")
file(WRITE "${store}/internal/sqlite/x_test.cpp" "#include \"shared/store/testing/word_base.h\"\n")
file(WRITE "${store}/internal/server/x.cpp" "#include \"shared/store/internal/table_source.h\"\n#include \"shared/store/schema.h\"\n")
expect_allowed(${RULES} STORE_DIR ${store})

# Outside the store (tree_include_rules.cmake): a program's file or a test that includes the
# store's internal parts is refused; the store's own files, its fixtures, the kit's SQLite layer,
# the listed benchmarks and build trees pass.
function(expect_tree_refused file include)
  expect_refusal(${TREE_RULES} SOURCE_DIR ${file} ${include} "${file} includes ${include}: only the store includes its internal parts")
endfunction()

expect_tree_refused(shared/learning/progress_store.cpp shared/store/internal/sqlite/sqlite.h)
expect_tree_refused(editor/editor_server_test.cpp shared/store/internal/server/pg_connection.h)
expect_tree_refused(bench/raw_tick.cpp shared/store/internal/sqlite/sqlite.h)

set(tree "${root}/tree-allowed")
file(WRITE "${tree}/shared/store/testing/behind_the_table.cpp" "#include \"shared/store/internal/sqlite/sqlite.h\"\n")
file(WRITE "${tree}/editor/editor_failure_test.cpp"
     "#include \"shared/store/testing/behind_the_table.h\"\n#include \"shared/store/table.h\"\n")
file(WRITE "${tree}/shared/learning/progress_store.cpp" "#include \"shared/sqlite/sqlite.h\"\n")
file(WRITE "${tree}/bench/bench_server.cpp" "#include \"shared/store/internal/server/server_schema.h\"\n")
file(WRITE "${tree}/build-x/CMakeCache.txt" "")
file(WRITE "${tree}/build-x/moc_x.cpp" "#include \"shared/store/internal/sqlite/sqlite.h\"\n")
expect_allowed(${TREE_RULES} SOURCE_DIR ${tree})
file(REMOVE_RECURSE "${root}")
