#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, from
# Debian's own packages. Installs only what is missing; uses sudo when not
# run as root.
set -euo pipefail

# The web build and its tests in Chromium (scripts/build-web.sh).
web_packages=(
    cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils patch
    emscripten binaryen brotli chromium fonts-liberation imagemagick python3
    python3-pil tesseract-ocr tesseract-ocr-deu
)
packages=(
    "${web_packages[@]}"
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick dbus-daemon
    desktop-file-utils appstream
    clang libclang-rt-14-dev clang-format
    inotify-tools dpkg-dev file procps
    # a file system of the tests' own that stops answering, as a dead share
    fuse3 python3-fusepy
    python3 hunspell hunspell-de-de
    lintian man-db
    openbox dbus dbus-x11 at-spi2-core python3-pyatspi
    twm fluxbox icewm metacity weston xwayland qt6-wayland
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
    # KDE's and GNOME's window managers, awesome, and the tools that ask
    # them for states and monitors
    kwin-x11 kwin-style-breeze awesome mutter wmctrl x11-xserver-utils
)
# The Windows build and its tests under Wine (scripts/build-windows.sh).
windows_packages=(
    cmake ninja-build qt6-base-dev qt6-base-dev-tools libgtest-dev dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix nsis zip unzip imagemagick fonts-liberation fonts-dejavu-core python3
    wine wine64 xvfb xauth xdotool x11-utils tesseract-ocr tesseract-ocr-deu osslsigncode openssl
)
packages+=("${windows_packages[@]}")
if [ "${1:-}" = "--run-only" ]; then
    packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation)
fi
if [ "${1:-}" = "--windows" ]; then
    packages=("${windows_packages[@]}")
fi

if [ "${1:-}" = "--web" ]; then
    packages=("${web_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
