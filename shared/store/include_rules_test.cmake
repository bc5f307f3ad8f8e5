# Shows that include_rules.cmake and tree_include_rules.cmake refuse each kind of broken include,
# naming the file and the rule: it runs the checks on small scratch trees of a few files under WORK_DIR.
cmake_minimum_required(VERSION 3.20)
string(RANDOM LENGTH 12 run)
set(root "${WORK_DIR}/include_rules_test-${run}")

function(expect_refused file include rule)
  string(RANDOM LENGTH 8 name)
  set(store "${root}/${name}")
  file(WRITE "${store}/${file}" "#include \"shared/store/${include}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSTORE_DIR=${store} -P ${RULES}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "shared/store/${file} includes shared/store/${include}: ${rule}")
  string(FIND "${err}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${file} including ${include}: expected a refusal saying\n  ${expected}\ngot (${result}):\n${err}")
  endif()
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
execute_process(COMMAND ${CMAKE_COMMAND} -DSTORE_DIR=${store} -P ${RULES} RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "includes the rules allow were refused:\n${err}")
endif()

# Outside the store (tree_include_rules.cmake): a program's file or a test that includes the
# store's internal parts is refused; the store's own files, its fixtures, the kit's SQLite layer,
# the listed benchmarks and build trees pass.
function(expect_tree_refused file include)
  string(RANDOM LENGTH 8 name)
  set(tree "${root}/${name}")
  file(WRITE "${tree}/${file}" "#include \"${include}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${TREE_RULES}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "${file} includes ${include}: only the store includes its internal parts")
  string(FIND "${err}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${file} including ${include}: expected a refusal saying\n  ${expected}\ngot (${result}):\n${err}")
  endif()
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
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${TREE_RULES} RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "includes the tree's rules allow were refused:\n${err}")
endif()
file(REMOVE_RECURSE "${root}")
