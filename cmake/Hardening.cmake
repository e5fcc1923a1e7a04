# Release builds, of which the package is made, get Debian's hardening flags (stack protector,
# _FORTIFY_SOURCE, format checks, full RELRO) from dpkg-buildflags. The build type keeps its own
# optimisation and debug flags. The RelWithDebInfo builds of the tests and the sanitizer and fuzzer
# builds are left as they are.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$" AND NOT TELVO_SANITIZE_ADDRESS
   AND NOT TELVO_SANITIZE_THREAD AND NOT TELVO_BUILD_FUZZERS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags not found (Debian package dpkg-dev)")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "${DPKG_BUILDFLAGS}" --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    set(telvo_hardening_${kind} ${flags})
  endforeach()
  add_compile_options(${telvo_hardening_CPPFLAGS})
  foreach(flag IN LISTS telvo_hardening_CXXFLAGS)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flag}>")
  endforeach()
  foreach(flag IN LISTS telvo_hardening_CFLAGS)
    add_compile_options("$<$<COMPILE_LANGUAGE:C>:${flag}>")
  endforeach()
  add_link_options(${telvo_hardening_LDFLAGS})
  # The program holds no path of the build machine (__FILE__, debug records): the same sources
  # give the same package in any folder, every file named from the top of the tree. The build
  # directory's map comes last so that it is tried first; a compiler launcher (ccache with
  # base_dir) may hand the compiler the sources' relative path instead.
  file(RELATIVE_PATH telvo_source_from_build "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
  string(REGEX REPLACE "/$" "" telvo_source_from_build "${telvo_source_from_build}")
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
  if(telvo_source_from_build)
    add_compile_options("-ffile-prefix-map=${telvo_source_from_build}/=")
  endif()
endif()
