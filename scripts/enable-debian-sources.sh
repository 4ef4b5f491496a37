#!/usr/bin/env bash
# Lets apt-get fetch Debian's source packages (this release's main, from the machine's own mirror), once.
set -euo pipefail
list=/etc/apt/sources.list.d/debian-src.sources
[ -f "$list" ] && exit 0
source "$(dirname "$0")/debian-mirror.sh"
mirror=$(debian_mirror)
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" tee "$list" >/dev/null <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
"${sudo_cmd[@]}" apt-get update -qq
