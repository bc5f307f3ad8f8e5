# vocab_add_test(NAME name SOURCES a_test.cpp ... LIBS lib ...)
# One GoogleTest binary per folder; every test runs on Qt's offscreen platform.
function(vocab_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
    LABELS "unit;${T_LABELS}"
    TIMEOUT 300)
endfunction()
