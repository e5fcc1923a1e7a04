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
endif()
