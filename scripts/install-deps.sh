#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build and the tests need, asking apt-get only for the ones
# that are missing, so that a machine that has everything is left alone.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkgconf
  qt6-base-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  # The window test in a real X server: the server, a hand on its keys, and screenshots;
  # a window manager, and xprop for the hints it reads.
  xvfb xdotool imagemagick openbox x11-utils
  # The window on Wayland: Weston as the desktop (its X11 backend inside Xvfb), Qt's Wayland
  # plugin, and wl-paste to read the clipboard.
  weston qt6-wayland wl-clipboard
  # The screen reader's view of the window: the accessibility bus and registry, a client of
  # them, and a private session bus to run them on.
  at-spi2-core python3-pyatspi dbus
  # make soak-window: the soak's supervisor (openbox, above, is its window manager).
  python3
  # The package: CPack runs file and dpkg-shlibdeps to find its libraries' packages; then the
  # validators of the launcher entry and the AppStream metainfo, and lintian for the package.
  dpkg-dev file desktop-file-utils appstream lintian
  # The fuzz build: clang with libFuzzer, and llvm-symbolizer for readable sanitizer reports.
  clang-14 libclang-rt-14-dev llvm-14
  # The built-in font's table generator and its regeneration test (fonts-dejavu-core above
  # has the font it reads).
  libfreetype-dev
  # The web page: emscripten compiles the core to WebAssembly, and its browser test drives
  # Chromium headless from node with puppeteer-core (which npm ci installs in tests/web).
  emscripten chromium nodejs
  # make test-arm: the core and its tests cross-built for 64-bit ARM, GoogleTest from its
  # sources for that target, and qemu to run them.
  g++-aarch64-linux-gnu googletest qemu-user
  # grafolin-render writes its PNGs with libpng, and its PDFs with cairo, which embeds the
  # labels' font through FreeType and fontconfig.
  libpng-dev libcairo2-dev
  # The renderer's SVG test: xmllint checks the XML, rsvg-convert draws it to lay over the PNG.
  libxml2-utils librsvg2-bin
  # The renderer's PDF test: pdftoppm draws it to lay over the PNG, pdffonts and pdftotext
  # read its fonts and text back.
  poppler-utils
  # The renderer's WAV test: sox reads the file back as any player would, numpy hears it
  # (pitch, pan, timbre and clicks from its spectrum).
  sox python3-numpy
  # bench/render_vs_gnuplot.sh: hyperfine times both, gnuplot is the other side, GNU time
  # gives peak memory.
  hyperfine gnuplot-nox time
  # The window tests in a locale whose decimal separator is a comma (cs_CZ.UTF-8) and in
  # English (en_US.UTF-8), both generated below.
  locales
  # The texts' catalogue: xgettext extracts it, msgfmt checks and compiles it.
  gettext
  # Qt's own translations (its file and print dialogs, the fields' menus), loaded for the
  # language the program shows.
  qt6-translations-l10n
  # The window's sound: Qt Multimedia's audio sink, whose PulseAudio client is built into the
  # library (no plugin to install); its test plays into a PulseAudio server of its own with a
  # null sink, records it with parec (pulseaudio-utils) and compares with numpy.
  qt6-multimedia-dev pulseaudio pulseaudio-utils python3-numpy
)

# Debian's nodejs comes without npm; a nodejs that brings its own npm conflicts with Debian's.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the tests run the program under: cs_CZ.UTF-8, whose decimal separator is a comma,
# and en_US.UTF-8 for the English texts. locale -a names them cs_CZ.utf8; its list is read whole
# first, as grep -q stopping early in a pipe would fail the pipe. Debian's /etc/locale.gen has
# the lines commented out; one is added where an edited file has lost it.
installed_locales=$(locale -a 2>/dev/null || true)
generate=0
for wanted in cs_CZ en_US; do
  if ! grep -qix "${wanted}\\.utf-\\?8" <<<"$installed_locales"; then
    echo "Generating the locale ${wanted}.UTF-8"
    "${sudo[@]}" sed -i "s/^# *${wanted}\\.UTF-8 UTF-8\$/${wanted}.UTF-8 UTF-8/" /etc/locale.gen
    grep -qx "${wanted}\\.UTF-8 UTF-8" /etc/locale.gen ||
      echo "${wanted}.UTF-8 UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    generate=1
  fi
done
if [[ $generate -eq 1 ]]; then
  "${sudo[@]}" locale-gen >/dev/null
fi
