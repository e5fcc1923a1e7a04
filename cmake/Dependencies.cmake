# Every library the host builds against is declared here, so a missing Debian package fails at
# configure time with its name instead of at some later compile step.
# scripts/install-deps.sh installs all of them.
find_package(PkgConfig REQUIRED)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network DBus Svg PrintSupport LinguistTools)
find_package(OpenSSL 3.0 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(absl REQUIRED)
find_package(Threads REQUIRED)

find_path(ASIO_INCLUDE_DIR asio.hpp)
if(NOT ASIO_INCLUDE_DIR)
  message(FATAL_ERROR "standalone asio not found (Debian package libasio-dev)")
endif()
add_library(telvo_asio INTERFACE)
target_include_directories(telvo_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
# asio picks its inline allocation functions by what the standard headers included before it
# announce; fixed here, every file defines them alike whatever it includes first (glibc has
# aligned_alloc).
target_compile_definitions(telvo_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED
                                                ASIO_HAS_STD_ALIGNED_ALLOC=1)

function(telvo_require_pkg name)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
endfunction()

telvo_require_pkg(VPX vpx)
telvo_require_pkg(OPUS opus)
telvo_require_pkg(ZSTD libzstd)
telvo_require_pkg(SQLITE sqlite3)
telvo_require_pkg(ICU icu-uc icu-i18n)
telvo_require_pkg(CURL libcurl)
telvo_require_pkg(ENET libenet)
telvo_require_pkg(ARGON2 libargon2)
telvo_require_pkg(X11LIBS x11 xext xdamage xfixes xrandr xtst xi xcursor)
telvo_require_pkg(XCB xcb xcb-shm xcb-xfixes xcb-damage xcb-randr xcb-xtest)
telvo_require_pkg(WAYLAND wayland-client)
telvo_require_pkg(SPA libspa-0.2)
telvo_require_pkg(PIPEWIRE_HEADERS libpipewire-0.3)
telvo_require_pkg(DRM libdrm)
telvo_require_pkg(EGL egl)
telvo_require_pkg(GBM gbm)
# libsystemd, libpulse and libpipewire are opened at run time: only their headers are used.
telvo_require_pkg(SYSTEMD_HEADERS libsystemd)
telvo_require_pkg(PULSE_HEADERS libpulse)
foreach(headers_only PkgConfig::SYSTEMD_HEADERS PkgConfig::PULSE_HEADERS PkgConfig::PIPEWIRE_HEADERS)
  set_property(TARGET ${headers_only} PROPERTY INTERFACE_LINK_LIBRARIES "")
endforeach()

# libdrm, libEGL and libgbm are opened at run time as well: their headers only.
add_library(telvo_drm_headers INTERFACE)
target_include_directories(telvo_drm_headers SYSTEM INTERFACE ${DRM_INCLUDE_DIRS} ${EGL_INCLUDE_DIRS}
                           ${GBM_INCLUDE_DIRS})

find_path(YUV_INCLUDE_DIR libyuv.h)
find_library(YUV_LIBRARY yuv)
if(NOT YUV_INCLUDE_DIR OR NOT YUV_LIBRARY)
  message(FATAL_ERROR "libyuv not found (Debian package libyuv-dev)")
endif()
add_library(telvo_yuv INTERFACE)
target_include_directories(telvo_yuv SYSTEM INTERFACE ${YUV_INCLUDE_DIR})
target_link_libraries(telvo_yuv INTERFACE ${YUV_LIBRARY})

find_path(MINIUPNPC_INCLUDE_DIR miniupnpc/miniupnpc.h)
find_library(MINIUPNPC_LIBRARY miniupnpc)
if(NOT MINIUPNPC_INCLUDE_DIR OR NOT MINIUPNPC_LIBRARY)
  message(FATAL_ERROR "miniupnpc not found (Debian package libminiupnpc-dev)")
endif()
add_library(telvo_miniupnpc INTERFACE)
target_include_directories(telvo_miniupnpc SYSTEM INTERFACE ${MINIUPNPC_INCLUDE_DIR})
target_link_libraries(telvo_miniupnpc INTERFACE ${MINIUPNPC_LIBRARY})

find_path(PAM_INCLUDE_DIR security/pam_appl.h)
find_library(PAM_LIBRARY pam)
if(NOT PAM_INCLUDE_DIR OR NOT PAM_LIBRARY)
  message(FATAL_ERROR "PAM not found (Debian package libpam0g-dev)")
endif()
add_library(telvo_pam INTERFACE)
target_include_directories(telvo_pam SYSTEM INTERFACE ${PAM_INCLUDE_DIR})
target_link_libraries(telvo_pam INTERFACE ${PAM_LIBRARY})

if(TELVO_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TELVO_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
