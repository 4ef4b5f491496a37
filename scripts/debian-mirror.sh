# Sourced by the install scripts: debian_mirror prints the URI that the
# machine's own apt sources use for this release's main suite, so that the
# entries these scripts add fetch from the same mirror, whichever it is.
debian_mirror() {
    local codename uri
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    uri=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 2>/dev/null |
        awk -v suite="$codename" '$1 == suite { print $2; exit }')
    if [ -z "$uri" ]; then
        echo "FAILED: no apt source for Debian $codename is configured on this machine" >&2
        return 1
    fi
    echo "$uri"
}
