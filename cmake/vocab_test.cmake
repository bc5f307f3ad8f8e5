# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# vocab_add_test(NAME name SOURCES a_test.cpp ... LIBS lib ... [LABELS label ...]
#                [ENVIRONMENT VAR=value ...] [FIXTURES_REQUIRED fixture ...])
# One GoogleTest binary per folder, whose tests ctest runs one by one, each in a process of its
# own and named name.Suite.Test, on Qt's offscreen platform with ENVIRONMENT added (generator
# expressions allowed) and after the FIXTURES_REQUIRED tests. Leak reports stay on, less the ones
# listed in tests/leak_suppressions.txt. Every test links vocab_test_support (shared/test_support/).
# Nothing is built unless BUILD_TESTING is on.
include(GoogleTest)

function(vocab_add_test)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;ENVIRONMENT;FIXTURES_REQUIRED" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vocab_test_support GTest::gtest GTest::gtest_main)
  # Listed when ctest runs, not at build time, so a build never runs a test binary. A test's name
  # leaves out the value of its parameter, which GoogleTest may print as bytes of pointers that
  # differ from run to run.
  gtest_discover_tests(${T_NAME} TEST_PREFIX "${T_NAME}." TEST_LIST ${T_NAME}_TESTS
    NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests flattens list-valued properties (two variables of an environment, two
  # labels) into separate words, so they are set by a file of our own that ctest reads after
  # the list of tests.
  set(environment "QT_QPA_PLATFORM=offscreen"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leak_suppressions.txt"
      ${T_ENVIRONMENT})
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_properties.cmake)
  string(CONCAT content
    "if(${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${environment}]==] LABELS [==[unit;${T_LABELS}]==]\n"
    "    FIXTURES_REQUIRED [==[${T_FIXTURES_REQUIRED}]==] TIMEOUT 300)\n"
    "endif()\n")
  file(GENERATE OUTPUT ${properties} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()
