#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the sandbox run need
# (Clang and its runtime for the sanitizer builds and the fuzz targets).
set -euo pipefail
source "$(dirname "$0")/apt-packages.sh"
install_missing cmake ninja-build g++ pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools \
    libtinyxml2-dev libzstd-dev libxxhash-dev xxhash xvfb xauth imagemagick xdotool binutils fonts-dejavu-core \
    fonts-wqy-microhei python3 python3-jsonschema python3-yaml at-spi2-core dbus-daemon python3-pyatspi clang libclang-rt-dev wixl
