# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# VOCAB_DEBIAN_BUILD_FLAGS: builds with the flags Debian builds its packages with, as
# dpkg-buildflags gives them with all of its hardening (fortified C library calls, the stack
# protector, relocations made read-only and bound at start), which lintian looks for in a package.
# The build type keeps its own optimisation and debug information, and the source paths in the
# objects are left as they are (the build-ci trees of several worktrees share one compiler cache).
# _FORTIFY_SOURCE needs an optimising build type.
option(VOCAB_DEBIAN_BUILD_FLAGS "Build with Debian's package build flags (dpkg-buildflags)" OFF)
if(NOT VOCAB_DEBIAN_BUILD_FLAGS)
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# vocab_debian_build_flags(KIND OUT): dpkg-buildflags --get KIND (CPPFLAGS, CXXFLAGS, LDFLAGS) as a
# list in OUT, less the build type's own.
function(vocab_debian_build_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.?)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

vocab_debian_build_flags(CPPFLAGS vocab_debian_cppflags)
vocab_debian_build_flags(CXXFLAGS vocab_debian_cxxflags)
vocab_debian_build_flags(LDFLAGS vocab_debian_ldflags)
add_compile_options(${vocab_debian_cppflags} ${vocab_debian_cxxflags})
add_link_options(${vocab_debian_ldflags})
