# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# vocab_add_program(NAME LIBRARY)
# One of the kit's programs: executable NAME from the folder's thin main.cpp over LIBRARY, which
# holds its window; the icon packaging/icons/NAME.png built into LIBRARY as the resource
# :/NAME/window_icon.png; installed in bin/.
function(vocab_add_program name library)
  set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.png)
  set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS window_icon.png)
  qt_add_resources(${library} ${name}_icon PREFIX /${name} FILES ${icon})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
