#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and makes the Debian package, then checks what
# each holds: the programs, the menu entry, the icon, the album file type, the manual pages, the
# package's dependencies, and lintian's verdict. Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [ -f "$1" ] || fail "missing $1"; }

echo "-- staging install"
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"
expected=(
  bin/ebkview bin/ebk libexec/ebk/ebk-draw
  share/applications/ebkview.desktop
  share/mime/packages/ebkview-album.xml
  share/thumbnailers/ebk.thumbnailer
  share/icons/hicolor/scalable/apps/ebkview.svg
  share/man/man1/ebkview.1.gz share/man/man1/ebk.1.gz
  share/doc/ebkview/copyright share/doc/ebkview/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/ebkview.png"); done
for f in "${expected[@]}"; do expect_file "$usr/$f"; done
[ -x "$usr/bin/ebkview" ] && [ -x "$usr/bin/ebk" ] && [ -x "$usr/libexec/ebk/ebk-draw" ] || fail "the programs are not executable"

# The installed viewer carries the demo album: the checker finds it sound.
"$usr/bin/ebk" check "$usr/bin/ebkview" | tail -n 1 | grep -q "no faults found in 14 pages" ||
  fail "the installed ebkview does not carry a sound demo album"

# The thumbnailer's command, as a file manager runs it, draws the cover at the size asked for.
thumbnailer="$usr/share/thumbnailers/ebk.thumbnailer"
grep -q '^MimeType=application/x-ebk-album;$' "$thumbnailer" || fail "the thumbnailer is not for albums"
command=$(sed -n 's/^Exec=//p' "$thumbnailer")
command=${command//%i/$usr/bin/ebkview}
command=${command//%o/$work/thumbnail.png}
command=${command//%s/128}
PATH="$usr/bin:$PATH" eval "$command" || fail "the thumbnailer's command failed: $command"
file "$work/thumbnail.png" 2>/dev/null | grep -Eq "PNG image data, ([0-9]+ x 128|128 x [0-9]+)," ||
  fail "the thumbnail is not 128 pixels on its longest side"

# Each PNG has the size its folder names.
for size in 16 48 256; do
  file "$usr/share/icons/hicolor/${size}x${size}/apps/ebkview.png" | grep -q "$size x $size" ||
    fail "ebkview.png in ${size}x${size} is not $size x $size"
done
xmllint --noout "$usr/share/icons/hicolor/scalable/apps/ebkview.svg" || fail "the SVG icon is not well-formed"

desktop-file-validate "$usr/share/applications/ebkview.desktop" || fail "the desktop file is not valid"
grep -q '^Exec=ebkview %f$' "$usr/share/applications/ebkview.desktop" || fail "Exec does not pass the file"
grep -q '^MimeType=application/x-ebk-album;.*application/x-ms-dos-executable;' \
  "$usr/share/applications/ebkview.desktop" || fail "MimeType lacks the album or the Windows program type"

# The MIME database built from our entry maps *.ebk to the album type.
cp -r "$usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -q '^application/x-ebk-album:\*\.ebk$' "$work/mime/globs" || fail "*.ebk is not an album in the MIME database"

# Manual pages render without warnings.
for page in ebkview ebk; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l -E UTF-8 "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

echo "-- Debian package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
contents=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do
  grep -q " \./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer libturbojpeg0 libpng16 libc6 libstdc++6 \
  qt6-wayland qt6-translations-l10n; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
fi

if ((failures)); then
  echo "check-install: $failures failures"
  exit 1
fi
echo "check-install: all passed"
