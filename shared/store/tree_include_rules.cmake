# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The store's privates stay the store's: no file of the tree outside shared/store/ includes
# shared/store/internal/ (run as cmake -DSOURCE_DIR=<the tree's root> -P tree_include_rules.cmake).
# Programs and libraries go through the public face; tests reach behind a table through the
# fixtures of shared/store/testing/, which live inside the store and keep its own rules
# (include_rules.cmake). Build trees (a folder holding CMakeCache.txt) and hidden folders are
# not read.
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "tree_include_rules.cmake: give the tree's root as -DSOURCE_DIR=...")
endif()

# Benchmarks that measure the server side at the level of its own libpq connection, and so
# include it, each with its reason. Nothing else outside the store may.
set(allowed
  # The raw floors time SQL through the server side's libpq connection (pg::Connection, RAII
  # around PQexecParams and its result): the floor and the store then pay for the same session
  # and round trips, and differ only by what the store does above the connection.
  bench/raw_server_tick.h
  bench/editor_bench.cpp
  bench/server_load.cpp
  bench/school_load.cpp
  # Bench bases of up to a million records are filled with the server side's own schema steps
  # (draw triggers off while filling, the draw buckets built once at the end, the table brought
  # up to date), which no public face offers at that size.
  bench/bench_server.cpp
  bench/school_servers.cpp
)

# Every .h and .cpp under DIR (relative to SOURCE_DIR) but for build trees and hidden folders.
function(tree_sources dir out)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${dir}*")
  set(found "")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(IS_DIRECTORY "${SOURCE_DIR}/${entry}")
      if(name MATCHES "^\\." OR EXISTS "${SOURCE_DIR}/${entry}/CMakeCache.txt" OR entry STREQUAL "shared/store")
        continue()
      endif()
      tree_sources("${entry}/" below)
      list(APPEND found ${below})
    elseif(name MATCHES "\\.(h|cpp)$")
      list(APPEND found "${entry}")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

tree_sources("" sources)
set(broken 0)
foreach(source IN LISTS sources)
  if(source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"shared/store/internal/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    message("${source} includes ${included}: only the store includes its internal parts; go through its public "
            "face, or in a test through the fixtures of shared/store/testing/ (behind_the_table.h)")
    math(EXPR broken "${broken} + 1")
  endforeach()
endforeach()
if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) outside the store reach into its internal parts")
endif()
list(LENGTH sources count)
message(STATUS "The ${count} files outside the store include none of its internal parts")
