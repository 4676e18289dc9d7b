#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it installs and what it needs.
set -euo pipefail
build=$1
source_dir=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$(ls "$out"/*.deb)

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/quadrivelmontaxier \
    ./usr/share/applications/quadrivelmontaxier.desktop \
    ./usr/share/icons/hicolor/scalable/apps/quadrivelmontaxier.svg; do
    grep -q " $path\$" <<<"$contents" || {
        echo "missing from the package: $path"
        exit 1
    }
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -q "\b$library\b" <<<"$depends" || {
        echo "the package does not depend on $library"
        exit 1
    }
done

desktop-file-validate "$source_dir/data/quadrivelmontaxier.desktop"
echo "package $(basename "$deb") is complete"
