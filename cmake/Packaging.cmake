# The product's Debian package: `cpack -G DEB` in the build directory. It holds the executable, the
# service's systemd unit, the PAM service of the terminal logins (installed by source/host), the
# polkit policy of the tray's privileged copies and the update installation, and the autostart
# entry that starts the tray hidden in every graphical session (both in every catalogue's language).
include(GNUInstallDirs)

set(TELVO_PACKAGE_PREFIX "/usr")
set(TELVO_PACKAGE_BINDIR "${TELVO_PACKAGE_PREFIX}/${CMAKE_INSTALL_BINDIR}")
set(telvo_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(telvo_packaging_out "${PROJECT_BINARY_DIR}/packaging")

configure_file("${telvo_packaging_dir}/systemd/telvo-host-service.service.in"
               "${telvo_packaging_out}/telvo-host-service.service" @ONLY)
include("${CMAKE_CURRENT_LIST_DIR}/PackagingTranslations.cmake")
telvo_translate_xml_lines("${telvo_packaging_dir}/polkit/org.telvo.host.policy.in"
                          "${telvo_packaging_out}/org.telvo.host.policy.in")
configure_file("${telvo_packaging_out}/org.telvo.host.policy.in" "${telvo_packaging_out}/org.telvo.host.policy" @ONLY)
telvo_translate_desktop_entry("${telvo_packaging_dir}/autostart/telvo-host-tray.desktop.in"
                              "${telvo_packaging_out}/telvo-host-tray.desktop.in")
configure_file("${telvo_packaging_out}/telvo-host-tray.desktop.in" "${telvo_packaging_out}/telvo-host-tray.desktop"
               @ONLY)

file(STRINGS "${PROJECT_SOURCE_DIR}/source/base/version_constants.h" telvo_build_number_line
     REGEX "kBuildNumber = [0-9]+;")
string(REGEX MATCH "kBuildNumber = ([0-9]+)" telvo_build_number "${telvo_build_number_line}")
set(telvo_build_number "${CMAKE_MATCH_1}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/source/base/version_constants.h")
set(TELVO_FULL_VERSION "${PROJECT_VERSION}.${telvo_build_number}")
configure_file("${telvo_packaging_dir}/debian/changelog.in" "${telvo_packaging_out}/changelog.Debian" @ONLY)

# Debian's documentation and manual pages are compressed, without a time stamp in the header.
function(telvo_gzip input output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")
  execute_process(COMMAND gzip -9nc INPUT_FILE "${input}" OUTPUT_FILE "${output}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
telvo_gzip("${telvo_packaging_out}/changelog.Debian" "${telvo_packaging_out}/changelog.Debian.gz")
configure_file("${telvo_packaging_dir}/man/telvo_host.1.in" "${telvo_packaging_out}/telvo_host.1" @ONLY)
telvo_gzip("${telvo_packaging_out}/telvo_host.1" "${telvo_packaging_out}/telvo_host.1.gz")

install(TARGETS telvo_host RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${telvo_packaging_out}/telvo_host.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${telvo_packaging_dir}/debian/copyright" "${telvo_packaging_out}/changelog.Debian.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/telvo-host")
install(FILES "${telvo_packaging_out}/telvo-host-service.service" DESTINATION /lib/systemd/system)
install(FILES "${telvo_packaging_out}/org.telvo.host.policy" DESTINATION "${CMAKE_INSTALL_DATADIR}/polkit-1/actions")
install(FILES "${telvo_packaging_out}/telvo-host-tray.desktop" DESTINATION /etc/xdg/autostart)

# Files under /etc that an administrator may edit: an update keeps the edited ones.
file(WRITE "${telvo_packaging_out}/conffiles" "/etc/pam.d/telvo-terminal\n/etc/xdg/autostart/telvo-host-tray.desktop\n")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "telvo-host")
# The build number moves with every changed build, so that a changed package gets a version of its own.
set(CPACK_PACKAGE_VERSION "${TELVO_FULL_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "accepts remote desktop connections to this computer")
# CPack puts the summary first and then these paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Telvo Host lets the consoles of Telvo users in to this computer over the
network: they see and control the desktop, transfer files, open a terminal,
chat with the user at the computer and read its system information.
.
The package holds the host service (a systemd unit, enabled on installation),
the tray interface that starts in every graphical session, and the agents that
the service starts for each session. Logins are checked against the host's own
users with SRP; terminal logins also pass the system's PAM policy.")
set(CPACK_PACKAGE_VENDOR "Telvo")
set(CPACK_PACKAGING_INSTALL_PREFIX "${TELVO_PACKAGE_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Telvo Host developers <host@telvo.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "net")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# pkexec starts the privileged copies and the maintenance scripts; without it the tray can still do
# everything else. The user's bus (dbus-user-session) lets the consoles' commands reach the user's
# own service manager, so that they run in the user's session. The
# libraries after it are opened at run time: the login and journal queries (libsystemd), audio
# (PulseAudio), GNOME's and the portals' screen casts (PipeWire) and the DRM/KMS capture.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, dbus-user-session, libsystemd0, libpulse0, libpipewire-0.3-0, libdrm2, libegl1, libgbm1")
# The tray's X11 platform plugin comes in a package of its own; the maintainer scripts use
# deb-systemd-helper and deb-systemd-invoke. The icon theme gives the windows their stock icons
# where the desktop's own theme has none (GNOME's Adwaita lacks several): without it they would be
# the program's placeholder squares.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, init-system-helpers (>= 1.52), breeze-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${telvo_packaging_dir}/debian/postinst" "${telvo_packaging_dir}/debian/prerm"
    "${telvo_packaging_dir}/debian/postrm" "${telvo_packaging_out}/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same sources make the same package: the files' times are the source's date, unless the
# caller gives one in SOURCE_DATE_EPOCH.
set(telvo_cpack_project_config "${telvo_packaging_out}/cpack_project_config.cmake")
file(WRITE "${telvo_cpack_project_config}"
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} \"${TELVO_SOURCE_DATE_EPOCH}\")\nendif()\n")
set(CPACK_PROJECT_CONFIG_FILE "${telvo_cpack_project_config}")
include(CPack)

# The package tests build the package from this configuration.
if(TARGET telvo_host_unittests)
  target_compile_definitions(telvo_host_unittests PRIVATE TELVO_CPACK_CONFIG="${PROJECT_BINARY_DIR}/CPackConfig.cmake")
endif()
