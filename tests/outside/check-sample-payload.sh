#!/usr/bin/env bash
# Checks the sample payload tree: file counts per folder, the files that the setup or the manifest
# name, the 25 deployment rules of manifest.xml and how many files each one copies.
# The build adds ":/Translations/*.qm" and ":/background.png" itself, so they are not in this folder,
# and the service package, which it builds from resources/service.
# Usage: tests/outside/check-sample-payload.sh [payload-folder]   (exit status 1 on any mismatch)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
payload=${1:-$here/../../resources/payload}
if ! cd "$payload" 2>/dev/null; then
    echo "check-sample-payload: no folder $payload" >&2
    exit 2
fi

failures=0
fail() {
    echo "MISMATCH: $*" >&2
    failures=$((failures + 1))
}

# Files directly in a folder (no sub-folders), optionally only those matching a glob.
count_in() {
    find "$1" -mindepth 1 -maxdepth 1 -type f ${2:+-iname "$2"} | wc -l
}

expect_count() { # folder glob expected
    local got
    got=$(count_in "$1" "$2")
    [ "$got" -eq "$3" ] || fail "$1/${2:-*}: $got files, expected $3"
}

total=$(find . -type f | wc -l)
[ "$total" -eq 423 ] || fail "payload holds $total files, expected 423"

# Every folder of the tree, with the number of files directly in it.
declare -A folders=(
    [.]=7
    [app]=27 [app/bearer]=2 [app/iconengines]=1 [app/imageformats]=10 [app/platforms]=1
    [app/resources]=5 [app/translations]=16 [app/translations/qtwebengine_locales]=53
    [smart]=5 [eula]=17 [infos]=12
    [Img]=1 [Img/to-esp]=2 [Img/to-esp/boot]=0 [Img/to-esp/boot/grub]=1
    [Img/to-esp/boot/grub/x86_64-efi]=260 [Img/to-esp/EFI]=0 [Img/to-esp/EFI/BOOT]=2
    [Img/to-esp/syslinux]=1
)
for f in "${!folders[@]}"; do
    if [ -d "$f" ]; then
        expect_count "$f" "" "${folders[$f]}"
    else
        fail "folder $f is missing"
    fi
done
while IFS= read -r d; do
    d=${d#./}
    [ -n "${folders[$d]+set}" ] || fail "unexpected folder $d"
done < <(find . -mindepth 1 -type d)

# Kinds of file inside the folders.
expect_count app '*.exe' 4
expect_count app '*.dll' 22
expect_count app/bearer '*.dll' 2
expect_count app/imageformats '*.dll' 10
expect_count app/resources '*.xml' 1
expect_count app/resources '*.html' 0
expect_count app/resources '*.dat' 1
expect_count app/resources '*.pak' 3
expect_count app/translations '*.qm' 16
expect_count app/translations/qtwebengine_locales '*.pak' 53
expect_count smart '*.xml' 5
expect_count eula '*-eula.html' 17
expect_count infos '*.xml' 3
expect_count infos '*.png' 9

named=(
    manifest.xml KeelviewIcon.ico next.png main.html main.js style.css DeleteApp.bin
    app/QuorvelKeelview.exe app/vcredist_x86.exe app/debug.log
    app/iconengines/qsvgicon.dll app/platforms/qwindows.dll
    smart/smart_list.xml smart/default.xml
    Img/mbr.bin Img/to-esp/vmlinuz Img/to-esp/rootfs.cpio.gz Img/to-esp/boot/grub/grub.cfg
    Img/to-esp/boot/grub/x86_64-efi/normal.mod Img/to-esp/boot/grub/x86_64-efi/part_gpt.mod
    Img/to-esp/syslinux/syslinux.cfg
    infos/devices_info.xml infos/usb_config.xml infos/smart_test_config.xml infos/product_icon_default.png
)
# The product's licences, one for each language it ships with; the sample payload's own
# files, counted as the rest of it, and not the setup's languages.
for c in cs-CZ da-DK nl-NL en-US fr-FR de-DE it-IT ja-JP ko-KR pl-PL pt-PT ru-RU zh-CHS es-ES sv-SE zh-CHT tr-TR; do
    named+=("eula/$c-eula.html")
done
for f in "${named[@]}"; do
    [ -f "$f" ] || fail "missing file $f"
done

# The placeholder programs run on Linux when the setup starts them.
for f in app/QuorvelKeelview.exe app/vcredist_x86.exe; do
    [ -x "$f" ] || fail "$f is not executable"
    head -n 1 "$f" 2>/dev/null | grep -qx '#!/bin/sh' || fail "$f does not start with #!/bin/sh"
done
if git -C . rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    for f in app/QuorvelKeelview.exe app/vcredist_x86.exe; do
        mode=$(git ls-files -s -- "$f" | cut -d' ' -f1)
        [ -z "$mode" ] || [ "$mode" = 100755 ] || fail "$f is recorded in git with mode $mode, expected 100755"
    done
fi

# No two files alike, so a copy to the wrong place shows up in a comparison.
dups=$(find . -type f -exec md5sum {} + | sort | uniq -w32 -d | wc -l)
[ "$dups" -eq 0 ] || fail "$dups groups of files with identical contents"

# The manifest: ASCII, versions, and the 25 rules in order (source-folder|source-name|destination-folder).
expected_rules=(
    'app/bearer|*.dll|bearer' 'app/iconengines|qsvgicon.dll|iconengines' 'app/imageformats|*.dll|imageformats'
    'app/platforms|qwindows.dll|platforms' 'app/resources|*.xml|resources' 'app/resources|*.html|resources'
    'app/resources|*.dat|resources' 'app/resources|*.pak|resources' 'app/translations|*.qm|translations'
    'smart|*.xml|smart' 'eula|*.html|eula' 'Img|mbr.bin|Img' 'Img/to-esp|rootfs.cpio.gz|Img/to-esp'
    'Img/to-esp|vmlinuz|Img/to-esp' 'Img/to-esp/boot/grub|grub.cfg|Img/to-esp/boot/grub'
    'Img/to-esp/boot/grub/x86_64-efi|*|Img/to-esp/boot/grub/x86_64-efi' 'Img/to-esp/EFI/BOOT|*|Img/to-esp/EFI/BOOT'
    'Img/to-esp/syslinux|*|Img/to-esp/syslinux' 'infos|devices_info.xml|infos' 'infos|*.png|infos'
    'infos|usb_config.xml|' 'infos|smart_test_config.xml|' 'app|*.exe|' 'app|*.dll|'
    'app|ZQKeelviewServiceSetup.msi|'
)
expected_copies=(2 1 10 1 1 0 1 3 16 5 17 1 1 1 1 260 2 1 1 9 1 1 4 22 1)
built_files=(app/ZQKeelviewServiceSetup.msi)

if LC_ALL=C grep -q '[^[:print:][:space:]]' manifest.xml; then
    fail "manifest.xml is not plain ASCII"
fi
head -n 1 manifest.xml | grep -qx '<?xml version="1.0" encoding="utf-8"?>' || fail "manifest.xml: unexpected declaration line"
grep -q '<app_version>2.3.1.0</app_version>' manifest.xml || fail "manifest.xml: app_version is not 2.3.1.0"
grep -q '<srv_version>1.2.0</srv_version>' manifest.xml || fail "manifest.xml: srv_version is not 1.2.0"

# One rule per line: folder|name|destination-name|destination-folder|processor.
mapfile -t rules < <(awk '
    function text(tag,   m) {
        if (match($0, "<" tag ">[^<]*</" tag ">")) {
            m = substr($0, RSTART, RLENGTH); sub("<" tag ">", "", m); sub("</" tag ">", "", m); return m
        }
        if ($0 ~ "<" tag "[ ]*/>") return ""
        return "\001"
    }
    /<install_file>/ { sf = sn = dn = df = pr = "\001" }
    { v = text("source-folder"); if (v != "\001") sf = v
      v = text("source-name"); if (v != "\001") sn = v
      v = text("destination-name"); if (v != "\001") dn = v
      v = text("destination-folder"); if (v != "\001") df = v
      v = text("processor"); if (v != "\001") pr = v }
    /<\/install_file>/ { print sf "|" sn "|" dn "|" df "|" pr }
' manifest.xml)

[ "${#rules[@]}" -eq 25 ] || fail "manifest.xml holds ${#rules[@]} rules, expected 25"
copied=0
for i in "${!expected_rules[@]}"; do
    n=$((i + 1))
    IFS='|' read -r sf sn dn df pr <<<"${rules[$i]:-||||}"
    [ "$sf|$sn|$df" = "${expected_rules[$i]}" ] || fail "rule $n is '$sf|$sn|$df', expected '${expected_rules[$i]}'"
    [ "$dn" = "$sn" ] || fail "rule $n: destination-name '$dn' differs from source-name '$sn'"
    [ "$pr" = na ] || fail "rule $n: processor '$pr', expected na"
    # As deployment does: a name starting with "*" lists the folder's files case-insensitively,
    # without sub-folders; any other name is one file.
    if [[ $sn == \** ]]; then
        got=$(count_in "$sf" "$sn")
    else
        got=0
        [[ -f "$sf/$sn" || " ${built_files[*]} " == *" $sf/$sn "* ]] && got=1
    fi
    [ "$got" -eq "${expected_copies[$i]}" ] || fail "rule $n copies $got files, expected ${expected_copies[$i]}"
    copied=$((copied + got))
done
[ "$copied" -eq 363 ] || fail "the rules copy $copied files, expected 363"
grep -q '<destination-folder */>' manifest.xml || fail "manifest.xml: empty destination-folder not written as an empty element"

if [ "$failures" -ne 0 ]; then
    echo "check-sample-payload: $failures mismatches" >&2
    exit 1
fi
echo "check-sample-payload: OK ($total files, 25 rules copying $copied files)"
