#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source tarball from the tree, builds it from scratch with the README's commands
# (release, without tests), packages that build, and checks the package as Debian would: lintian
# without error or warning, the files it installs, what it depends on, its metadata, its manual
# page and the hardening of its binary.
set -euo pipefail
build=$1
version=$2
revision=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
    "$@" >"$out/step.log" 2>&1 || {
        cat "$out/step.log"
        fail "$*"
    }
}

quietly cpack --config "$build/CPackSourceConfig.cmake" -B "$out"
tarball=$out/quadrivelmontaxier-$version.tar.gz
top=quadrivelmontaxier-$version
listing=$(tar -tzf "$tarball")
! grep -E "^$top/(\.git|build[^/]*)(/|$)" <<<"$listing" || fail "the tarball holds git's or a build's files"
for path in CMakeLists.txt LICENSE README.md data/quadrivelmontaxier.svg scripts/icons.sh; do
    grep -qx "$top/$path" <<<"$listing" || fail "missing from the tarball: $path"
done

tar -xzf "$tarball" -C "$out"
cd "$out/$top"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
quietly cmake --build build
(cd build && quietly cpack)
deb=build/quadrivelmontaxier_${version}-${revision}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "cpack made no $deb"

# Lintian's infos are shown too: the hardening tags among them fail the test as well.
lintian_code=0
lintian --fail-on error,warning --display-info "$deb" >"$out/lintian.log" 2>&1 || lintian_code=$?
grep -v "running with root privileges" "$out/lintian.log" || true
[[ $lintian_code -eq 0 ]] || fail "lintian reports errors or warnings"
! grep -q "hardening-" "$out/lintian.log" || fail "lintian finds the binary not hardened"

contents=$(dpkg-deb --contents "$deb")
expected=(./usr/bin/quadrivelmontaxier
    ./usr/share/applications/quadrivelmontaxier.desktop
    ./usr/share/metainfo/org.quadrivelmontaxier.Quadrivelmontaxier.metainfo.xml
    ./usr/share/man/man1/quadrivelmontaxier.1.gz
    ./usr/share/doc/quadrivelmontaxier/copyright
    ./usr/share/doc/quadrivelmontaxier/changelog.Debian.gz
    ./usr/share/icons/hicolor/scalable/apps/quadrivelmontaxier.svg)
for size in 14 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/quadrivelmontaxier.png")
done
for path in "${expected[@]}"; do
    grep -q " $path\$" <<<"$contents" || fail "missing from the package: $path"
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n; do
    grep -q "\b$library\b" <<<"$depends" || fail "the package does not depend on $library"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $recommends"
[[ "$recommends" == "qt6-gtk-platformtheme, qt6-wayland" ]] ||
    fail "the package recommends '$recommends', not Qt's GTK theme and Wayland plugin"

root=$out/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/bin/quadrivelmontaxier

# Hardening, beyond what lintian looks at. Fortification shows in the binary only where a call
# could be fortified (lintian checks those), so the compile commands must ask for it.
for flag in -D_FORTIFY_SOURCE= -fstack-protector-strong; do
    ! grep '"command"' build/compile_commands.json | grep -qv -- "$flag" || fail "compiled without $flag"
done
elf_header=$(readelf --file-header "$program")
grep -q "Type:.*DYN" <<<"$elf_header" || fail "the binary is not position independent"
grep -q GNU_RELRO <<<"$(readelf --program-headers --wide "$program")" || fail "no RELRO"
grep -q "BIND_NOW\|FLAGS_1.*NOW" <<<"$(readelf --dynamic "$program")" || fail "no immediate binding"
symbols=$(readelf --dyn-syms --wide "$program")
grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"

[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) == "quadrivelmontaxier $version" ]] ||
    fail "the packaged program does not tell its version $version"
desktop-file-validate "$root/usr/share/applications/quadrivelmontaxier.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quadrivelmontaxier.Quadrivelmontaxier.metainfo.xml"
man_errors=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/quadrivelmontaxier.1.gz" 2>&1 >"$out/man.txt")
[[ -z $man_errors ]] || fail "man reports: $man_errors"
grep -q "^QUADRIVELMONTAXIER(1)" "$out/man.txt" || fail "the manual page does not show"
keys_section=$(sed -n '/^KEYS/,/^MESSAGES/p' "$out/man.txt")
# The keys in bold on the tag lines of the source's KEYS section, which keyboard_access_tests
# holds against the program's own list: each one shows in the packaged page.
source_page=$(dirname "$0")/../../data/quadrivelmontaxier.1.in
mapfile -t keys < <(sed -n '/^\.SH KEYS/,/^\.SH MESSAGES/{/^\.TP/{n;s/^\.BR* //;s/ ", " /\n/g;p}}' \
    "$source_page")
(( ${#keys[@]} > 10 )) || fail "no keys found in $source_page"
for key in "${keys[@]}"; do
    grep -qF -- "$key" <<<"$keys_section" ||
        fail "the manual page's KEYS section does not name $key"
done
echo "package $(basename "$deb") is complete and lintian-clean"
