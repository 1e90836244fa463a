#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Vigilo need.
set -e
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq \
    build-essential cmake ninja-build pkg-config clang-format \
    qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qcoro-qt6-dev nlohmann-json3-dev libsqlite3-dev \
    libgl-dev libxkbcommon-dev \
    libgtest-dev libgmock-dev libbenchmark-dev \
    clang libclang-rt-14-dev \
    dbus dbus-x11 dunst libnotify-bin trayer xvfb xauth x11-utils xdotool libglib2.0-bin openbox \
    fonts-material-design-icons-iconfont fonts-dejavu-core \
    qt6-qpa-plugins
