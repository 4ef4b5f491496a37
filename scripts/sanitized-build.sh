#!/usr/bin/env bash
# Builds the given targets with Clang and a sanitizer, the fuzz targets included
# in the AddressSanitizer build.
#   scripts/sanitized-build.sh address|thread FOLDER TARGET...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitizer=$1
build=$2
shift 2
fuzz=OFF
# The plain build lays the texts out at every screen scale; every scale runs the same code,
# which is what a sanitizer watches, so one scale above 100 % is enough here.
checked_screen_scale=150
[ "$sanitizer" = address ] && fuzz=ON
# Light optimisation and line tables only: enough for reports that name file
# and line, at far less build time than full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKEELVIEW_SANITIZER="$sanitizer" -DKEELVIEW_FUZZ="$fuzz" \
    -DKEELVIEW_SCREEN_SCALES="$checked_screen_scale" >/dev/null
cmake --build "$build" -j2 --target "$@"
