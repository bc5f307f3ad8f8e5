# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The store's include rules, read from the #include lines of every file under STORE_DIR (run as
# cmake -DSTORE_DIR=<shared/store> -P include_rules.cmake). The store has five parts:
#   public   shared/store/*            what the programs and tools include
#   seam     shared/store/internal/*   what the table and both kinds of base share
#   chooser  internal/open_table_source.*, internal/open_word_base.cpp: picks the kind of a base
#   sqlite   internal/sqlite/**        directory bases, their table files
#   server   internal/server/**        server databases
# A side includes the seam and the public face, never the other side and never the chooser; the
# seam and the public face include no side; only the chooser knows both sides. Tests obey the
# rules of the part they sit in, and reach behind a table through the fixtures of testing/,
# which only tests include.
cmake_minimum_required(VERSION 3.20)
if(NOT STORE_DIR)
  message(FATAL_ERROR "include_rules.cmake: give the store's folder as -DSTORE_DIR=...")
endif()

function(store_part path out)
  if(path MATCHES "^internal/open_table_source\\.(h|cpp)$" OR path STREQUAL "internal/open_word_base.cpp")
    set(part chooser)
  elseif(path MATCHES "^internal/sqlite/")
    set(part sqlite)
  elseif(path MATCHES "^internal/server/")
    set(part server)
  elseif(path MATCHES "^testing/")
    set(part testing)
  elseif(path MATCHES "^internal/[^/]+$")
    set(part seam)
  elseif(path MATCHES "^[^/]+$")
    set(part public)
  else()
    set(part unknown)
  endif()
  set(${out} ${part} PARENT_SCOPE)
endfunction()

# Why PART may not include TARGET_PART, or nothing when it may.
function(broken_rule part target_part is_test out)
  set(rule "")
  if(part STREQUAL "sqlite" AND target_part STREQUAL "server")
    set(rule "the SQLite side never includes the server side: what both need belongs in the seam")
  elseif(part STREQUAL "server" AND target_part STREQUAL "sqlite")
    set(rule "the server side never includes the SQLite side: what both need belongs in the seam")
  elseif(part MATCHES "^(sqlite|server)$" AND target_part STREQUAL "chooser")
    set(rule "a side never includes the chooser: it is told what to open, it does not choose")
  elseif(part MATCHES "^(seam|public)$" AND target_part MATCHES "^(sqlite|server)$")
    set(rule "the ${part} names no kind of database: reach a side through the chooser or a seam function")
  elseif(part STREQUAL "seam" AND target_part STREQUAL "chooser")
    set(rule "the seam never includes the chooser, which stands above it")
  elseif(target_part STREQUAL "testing" AND NOT is_test AND NOT part STREQUAL "testing")
    set(rule "only tests include the test fixtures")
  elseif(target_part STREQUAL "unknown")
    set(rule "it names a part of the store that the rules do not know: give it its place in include_rules.cmake")
  endif()
  set(${out} "${rule}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${STORE_DIR}" "${STORE_DIR}/*.h" "${STORE_DIR}/*.cpp")
set(broken 0)
foreach(source IN LISTS sources)
  store_part("${source}" part)
  if(part STREQUAL "unknown")
    message("shared/store/${source}: a file in a folder the store's rules do not know: put it in one of the parts named in include_rules.cmake")
    math(EXPR broken "${broken} + 1")
    continue()
  endif()
  set(is_test FALSE)
  if(source MATCHES "_test\\.cpp$")
    set(is_test TRUE)
  endif()
  file(STRINGS "${STORE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"shared/store/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"shared/store/([^\"]+)\".*$" "\\1" included "${line}")
    store_part("${included}" target_part)
    broken_rule(${part} ${target_part} ${is_test} rule)
    if(rule)
      message("shared/store/${source} includes shared/store/${included}: ${rule}")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()
if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) break the store's rules")
endif()
list(LENGTH sources count)
message(STATUS "The store's ${count} files keep its include rules")
