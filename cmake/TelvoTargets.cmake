# Each top-level source folder is one static library. Sources are found by glob so that adding a
# class means adding its file pair; tests live beside the code as *_unittest.cc and are collected
# into one test executable per library.
function(telvo_collect_sources out_sources out_tests dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${dir}/*.cc" "${dir}/*.h")
  set(sources)
  set(tests)
  foreach(file IN LISTS all)
    if(file MATCHES "_unittest\\.cc$" OR file MATCHES "_test_support\\.(cc|h)$")
      list(APPEND tests ${file})
    else()
      list(APPEND sources ${file})
    endif()
  endforeach()
  set(${out_sources} ${sources} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()

# The headers that nearly every file of the libraries and their tests includes, parsed once per
# target instead of once per file: most of a file's compile time is spent in them. Release builds,
# of which the package is made, compile every file on its own as before.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  set(telvo_precompile_headers_default OFF)
else()
  set(telvo_precompile_headers_default ON)
endif()
option(TELVO_PRECOMPILE_HEADERS "Precompile the headers common to most files" ${telvo_precompile_headers_default})
set(telvo_common_headers
  algorithm chrono cstdint cstring functional memory optional string vector
  QByteArray QDir QFile QList QObject QString QStringList QTimer
  google/protobuf/message_lite.h google/protobuf/repeated_field.h google/protobuf/arenastring.h)

# telvo_precompile_common_headers(<target> [<extra headers...>])
function(telvo_precompile_common_headers target)
  if(NOT TELVO_PRECOMPILE_HEADERS)
    return()
  endif()
  set(headers)
  foreach(header IN LISTS telvo_common_headers ARGN)
    # C++ files only: the Wayland protocols' C files take none of these.
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:<${header}$<ANGLE-R>>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  # g++ 12 reports false -Warray-bounds, -Wstringop-overflow and -Wstringop-overread inside the
  # standard library's string code once that code comes from a precompiled header (the same files
  # compile without a warning otherwise); which files it hits changes with the length of the
  # checkout's path. Release builds, which precompile nothing, keep the checks.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>
                           $<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overflow>
                           $<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overread>)
  endif()
endfunction()

# telvo_add_unittests(<name> <library> <test sources...>)
function(telvo_add_unittests name library)
  if(NOT TELVO_BUILD_TESTS OR NOT ARGN)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} telvo_testing)
  telvo_precompile_common_headers(${name} gtest/gtest.h QTemporaryDir)
  # Tests run the children and the host executable, so those must be built first.
  add_dependencies(${name} telvo_test_children)
  set_property(GLOBAL APPEND PROPERTY TELVO_UNITTESTS ${name})
  # Labelled with the program, so that one program's tests can be run alone (ctest -L).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${name})
endfunction()

# CMake 3.25 runs moc again only when a file it has already seen changes: a new header with Q_OBJECT
# that a glob picks up (after a merge, say) is left out, and its signals are missing at link time.
# Each moc'ed target's list of sources is kept in the build directory; when the list changes, the
# target's moc step is made to run again. Call once every target exists.
function(telvo_autogen_tracks_sources)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      get_target_property(sources ${target} SOURCES)
      if(NOT automoc OR NOT sources)
        continue()
      endif()
      set(list_file "${CMAKE_BINARY_DIR}/autogen_sources/${target}.txt")
      string(REPLACE ";" "\n" content "${sources}\n")
      set(old_content "")
      if(EXISTS "${list_file}")
        file(READ "${list_file}" old_content)
      endif()
      if(NOT old_content STREQUAL content)
        file(WRITE "${list_file}" "${content}")
        get_target_property(binary_dir ${target} BINARY_DIR)
        file(REMOVE "${binary_dir}/${target}_autogen/timestamp")
      endif()
    endforeach()
  endforeach()
endfunction()
