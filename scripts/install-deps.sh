#!/usr/bin/env bash
# Installs the Debian packages the host needs, on a minimal Debian 12 as well.
#
#   scripts/install-deps.sh         everything: building, running, the tests, the benchmarks, the
#                                   sanitizer and fuzzer builds and the Debian package
#   scripts/install-deps.sh --run   only what building telvo_host and running it need
#
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

run_packages=(
  # toolchain; minbase has no certificate store for git and the update checks' TLS
  build-essential cmake ninja-build pkg-config git ca-certificates
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libxkbcommon-dev
  qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-image-formats-plugins
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6
  # crypto, schema, containers, event loop
  libssl-dev libargon2-dev libprotobuf-dev protobuf-compiler libabsl-dev libasio-dev
  # media
  libvpx-dev libopus-dev libyuv-dev libzstd-dev
  # storage and network
  libsqlite3-dev libicu-dev libcurl4-openssl-dev libenet-dev libminiupnpc-dev
  # X11
  libx11-dev libxext-dev libxdamage-dev libxfixes-dev libxrandr-dev libxtst-dev libxi-dev libxcursor-dev
  libxcb1-dev libxcb-shm0-dev libxcb-xfixes0-dev libxcb-damage0-dev libxcb-randr0-dev libxcb-xtest0-dev
  # Wayland, PipeWire, PulseAudio, DRM, EGL, GBM
  libwayland-dev libwayland-bin wayland-protocols
  libpipewire-0.3-dev libspa-0.2-dev libpulse-dev libdrm-dev libegl-dev libgbm-dev
  # systemd, D-Bus, PAM
  libsystemd-dev libdbus-1-dev libpam0g-dev
  # what the service runs: systemd-run and systemctl, runuser and setpriv, the system bus, and
  # pkexec for the tray's privileged copies
  systemd util-linux dbus pkexec
)

test_packages=(
  clang-format
  # tests
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils x11-xserver-utils xdotool xclip dbus-daemon
  # the tray interface's tests: a window manager, an XEmbed tray and screenshots
  openbox tint2 imagemagick
  # the icon theme the windows fall back on where the desktop's theme lacks a stock icon
  breeze-icon-theme
  python3-dbusmock zstd vpx-tools opus-tools sqlite3 iproute2 procps
  passwd pamtester
  # independent NAT-PMP and UPnP clients against the port-mapping tests' gateways, and a NAT
  natpmpc miniupnpc nftables
  # the read-only viewer of maintenance-script output
  less
  # a session user's sound server and its clients for the audio tests
  pulseaudio pulseaudio-utils
  # the desktop environment switcher: gsettings with GNOME's schemas, and python3 D-Bus for a KWin
  # stand-in on the user's session bus
  libglib2.0-bin gsettings-desktop-schemas python3-dbus python3-gi
  # the baseline of the video benchmark
  ffmpeg
  # the baselines of the file-transfer and terminal benchmarks: scp and ssh -tt to a private sshd
  openssh-server openssh-client
  # the baseline of the system-information benchmark
  lshw
  # the update tests' web servers, their certificates and the package checks; CPack's DEB
  # generator runs file(1), and the package tests run lintian
  python3 openssl dpkg-dev file lintian
  # Wayland compositors for the capture tests, with independent clients to compare against
  sway swaybg grim wayland-utils kwin-wayland
  # GNOME's compositor headless with its screen-cast and remote-desktop services over PipeWire
  mutter pipewire pipewire-bin wireplumber
  # sanitizers and fuzzing
  clang-14 libclang-rt-14-dev
  # the linker of the test and checker builds
  lld
)

case "${1:-}" in
  --run) packages=("${run_packages[@]}") ;;
  '') packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--run]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
