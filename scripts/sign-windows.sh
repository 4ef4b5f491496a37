#!/usr/bin/env bash
# Signs a Windows program with Authenticode, in place, and leaves the certificate it signed
# with as <signing folder>/certificate.pem for the checks that verify it.
#   scripts/sign-windows.sh <program.exe> <signing folder>
# A release names its certificate (PEM, with the chain up to its root) and key (PEM) in
# KEELVIEW_SIGNING_CERTIFICATE and KEELVIEW_SIGNING_KEY, the key's password, if any, in
# KEELVIEW_SIGNING_KEY_PASSWORD, and a time-stamp server in KEELVIEW_SIGNING_TIMESTAMP_URL so
# that the signature outlives the certificate. Without them, a throwaway self-signed
# certificate made here signs the program, which proves the build but vouches for nothing.
set -euo pipefail
program=$1
folder=$2
source "$(dirname "$0")/require-tools.sh"
require_tools osslsigncode openssl
mkdir -p "$folder"
certificate=$folder/certificate.pem

if [ -n "${KEELVIEW_SIGNING_CERTIFICATE:-}" ] || [ -n "${KEELVIEW_SIGNING_KEY:-}" ]; then
    : "${KEELVIEW_SIGNING_CERTIFICATE:?is needed with KEELVIEW_SIGNING_KEY}"
    : "${KEELVIEW_SIGNING_KEY:?is needed with KEELVIEW_SIGNING_CERTIFICATE}"
    cp "$KEELVIEW_SIGNING_CERTIFICATE" "$certificate"
    key=$KEELVIEW_SIGNING_KEY
else
    key=$folder/throwaway-key.pem
    if [ ! -f "$key" ]; then
        openssl req -x509 -newkey rsa:3072 -nodes -days 30 -keyout "$key" -out "$certificate" \
            -subj "/O=Quor Vel/CN=Quor Vel throwaway test signing" \
            -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
            2>/dev/null
    fi
fi

options=(-h sha256 -n "Keelview Setup" -certs "$certificate" -key "$key")
[ -z "${KEELVIEW_SIGNING_KEY_PASSWORD:-}" ] || options+=(-pass "$KEELVIEW_SIGNING_KEY_PASSWORD")
[ -z "${KEELVIEW_SIGNING_TIMESTAMP_URL:-}" ] || options+=(-ts "$KEELVIEW_SIGNING_TIMESTAMP_URL")
osslsigncode sign "${options[@]}" -in "$program" -out "$program.signed" >/dev/null
mv "$program.signed" "$program"
