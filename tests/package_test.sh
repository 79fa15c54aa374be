#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from a build, unpacks it into a scratch root as dpkg would install
# it, and draws a graph with the renderer from that root.
# Usage: package_test.sh CPACK BUILD_DIR
set -euo pipefail

fail() {
  echo "package_test: $*" >&2
  exit 1
}

cpack=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/out/grafolin_*.deb)
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6multimedia6 \
  libpng16-16 \
  fonts-dejavu-core fonts-liberation2; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qx "$needed" ||
    fail "Depends lacks $needed: $depends"
done

dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' >"$work/files"
places='^\./usr/((bin|lib/[^/]+/grafolin|share/(applications|icons/hicolor|metainfo|man/(cs/)?man1|doc/grafolin|lintian))/|share/locale/[a-z_]+/LC_MESSAGES/grafolin\.mo$)'
if grep -Ev "$places" "$work/files"; then
  fail "files outside the program's places (above)"
fi


for page in grafolin grafolin-render; do
  grep -qx "./usr/share/man/man1/$page.1.gz" "$work/files" || fail "no manual page for $page"
  grep -qx "./usr/share/man/cs/man1/$page.1.gz" "$work/files" ||
    fail "no Czech manual page for $page"
done

dpkg -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/grafolin

# Our licence and that of the font the built-in glyphs come from, each stated in full.
for license in MIT Bitstream-Vera; do
  grep -qx "License: $license" "$doc/copyright" || fail "the copyright file lacks $license"
  [[ $(grep -cx "License: $license" "$doc/copyright") -ge 2 ]] ||
    fail "the copyright file names $license without its text"
done

# The metainfo's releases, newest first, are the changelog's versions on the changelog's days.
zcat "$doc/changelog.gz" >"$work/changelog"
changelog_releases=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 |
  while IFS= read -r line; do
    case $line in
      Version:*) version=${line#Version: } ;;
      Date:*) echo "$version $(date -u -d "${line#Date: }" +%F)" ;;
    esac
  done)
metainfo=$work/root/usr/share/metainfo/io.github.grafolin.Grafolin.metainfo.xml
metainfo_releases=$(for ((i = 1; i <= $(xmllint --xpath 'count(//release)' "$metainfo"); i++)); do
  echo "$(xmllint --xpath "string(//release[$i]/@version)" "$metainfo")" \
    "$(xmllint --xpath "string(//release[$i]/@date)" "$metainfo")"
done)
[[ $changelog_releases == "$metainfo_releases" ]] ||
  fail "the metainfo's releases ($metainfo_releases) are not the changelog's ($changelog_releases)"
[[ ${changelog_releases%% *} == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "the changelog's last version is not the package's $(dpkg-deb -f "$deb" Version)"
if grep -rlF "$build" "$work/root"; then
  fail "files refer to the build tree $build (above)"
fi

# The renderer is the one program that must start without Qt.
if readelf -d "$work/root/usr/bin/grafolin-render" | grep -F libQt; then
  fail "grafolin-render needs Qt (above)"
fi
status=0
"$work/root/usr/bin/grafolin-render" -o "$work/x.png" 2 1 -3 3 || status=$?
[[ $status -eq 0 ]] || fail "grafolin-render exited with $status"
[[ $(head -c 8 "$work/x.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "no PNG written"
# Its PDF writer is a module of its own, found where the package puts it, beside no build tree.
"$work/root/usr/bin/grafolin-render" -o "$work/x.pdf" 2 1 -3 3 || fail "no PDF from the package"
[[ $(head -c 5 "$work/x.pdf") == %PDF- ]] || fail "no PDF written"
# So is the window's print, which it looks for in the same folder.
print_modules=("$work"/root/usr/lib/*/grafolin/grafolin-print.so)
[[ -f ${print_modules[0]} ]] || fail "no print module beside the PDF writer's"

# The window loads Qt Multimedia from the sound's module, found where the package puts it, only
# when it plays: the program itself does not link it.
if readelf -d "$work/root/usr/bin/grafolin" | grep -F libQt6Multimedia; then
  fail "grafolin links Qt Multimedia at start-up (above)"
fi
sound_output=("$work"/root/usr/lib/*/grafolin/grafolin-sound-output.so)
readelf -d "${sound_output[0]}" | grep -qF libQt6Multimedia || fail "no sound module in the package"

# The window program answers --version without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/grafolin" --version) ||
  fail "grafolin --version failed"
[[ $version == "grafolin "[0-9]* ]] || fail "grafolin --version printed: $version"
