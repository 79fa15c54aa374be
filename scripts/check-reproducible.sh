#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and the web page from the last commit twice, in two scratch folders
# one after the other, with another time zone, locale and umask the second time, and compares
# the two packages and the two pages byte for byte. Only what they need is built.
# Usage: check-reproducible.sh [SCRATCH_DIR]   (the default is a fresh folder under /tmp)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -gt 0 ]]; then
  scratch=$1
  mkdir -p "$scratch"
else
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/grafolin-reproducible.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
fi
commit=$(git -C "$repo" rev-parse HEAD)
[[ -z $(git -C "$repo" status --porcelain --untracked-files=no) ]] ||
  echo "check-reproducible: uncommitted changes are not checked, only $commit" >&2

# build_once NAME [ENV...]: a checkout of the commit in SCRATCH/NAME/grafolin, built there.
build_once() {
  local name=$1
  shift
  local checkout=$scratch/$name/grafolin
  echo "check-reproducible: building $commit in $checkout"
  git clone --quiet --shared --no-checkout "$repo" "$checkout"
  git -C "$checkout" checkout --quiet --detach "$commit"
  env "$@" make -C "$checkout" package web \
    CMAKE_FLAGS="-DBUILD_TESTING=OFF -DGRAFOLIN_BENCHMARKS=OFF${CI:+ -DGRAFOLIN_WERROR=ON}" \
    >"$scratch/$name.log" 2>&1 || {
    tail -n 40 "$scratch/$name.log" >&2
    echo "check-reproducible: the build in $checkout failed (log: $scratch/$name.log)" >&2
    exit 1
  }
}

build_once first
build_once second TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 bash -c 'umask 002 && exec "$@"' umask

same=true
debs=("$scratch"/first/grafolin/build/grafolin_*.deb)
first_deb=${debs[0]}
second_deb=$scratch/second/grafolin/build/${first_deb##*/}
sha256sum "$first_deb" "$second_deb"
if ! cmp -s "$first_deb" "$second_deb"; then
  same=false
  echo "check-reproducible: the packages differ; their members, then their files:" >&2
  diff <(ar tv "$first_deb") <(ar tv "$second_deb") >&2 || true
  for name in first second; do
    dpkg-deb -R "$scratch/$name/grafolin/build/${first_deb##*/}" "$scratch/$name/unpacked"
  done
  diff -r --brief "$scratch/first/unpacked" "$scratch/second/unpacked" >&2 || true
fi
if ! diff -r --brief "$scratch/first/grafolin/build/web" "$scratch/second/grafolin/build/web" >&2
then
  same=false
  echo "check-reproducible: the web pages differ (above)" >&2
fi
$same || exit 1
echo "check-reproducible: the package and the web page are the same to the byte"
