#!/usr/bin/env bash
# Lets apt-get fetch Debian's source packages (bookworm main), once.
set -euo pipefail
list=/etc/apt/sources.list.d/debian-src.sources
[ -f "$list" ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" tee "$list" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
"${sudo_cmd[@]}" apt-get update -qq
