# Shows that include_rules.cmake refuses each kind of broken include, naming the file and the rule:
# it runs the check on small scratch stores of one file each under WORK_DIR.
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
file(REMOVE_RECURSE "${root}")
