#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's steps, in order, on a fresh copy of the project (its files
# without any build folder) and a fresh prefix standing for ~/.local:
#   ./kelp.sh build
#   cmake --install build --prefix ~/.local --strip
#   ./kelp.sh package
#   xargs rm < build/install_manifest.txt
# Every installed file is there, the desktop entry, the metadata and the
# package pass their checkers, and the desktop entry's Exec starts the
# program from a folder that is not on the PATH (its window appears on a
# private Xvfb).
#   readme_steps.sh SOURCE_DIR
set -euo pipefail
source_dir=$(readlink -f "$1")

for tool in lintian appstreamcli desktop-file-validate dpkg-shlibdeps file Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
kelp=""
cleanup() {
  [ -z "$kelp" ] || kill "$kelp" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# The fresh copy: the project's files, no build folder, no run/ folder, all
# the tester's (kelp.sh run by root builds as the owner of the folder).
mkdir "$work/kelp"
tar -C "$source_dir" --exclude='./build*' --exclude=./run --exclude=./.git -cf - . |
  tar -C "$work/kelp" --no-same-owner -xf -
cd "$work/kelp"
prefix="$work/home/.local"

echo "== ./kelp.sh build"
./kelp.sh build </dev/null
[ ! -e build/tests ] || fail "./kelp.sh build built the tests"
grep -q '^KELP_TESTS:BOOL=OFF$' build/CMakeCache.txt || fail "KELP_TESTS is not off"

echo "== cmake --install build --prefix $prefix --strip"
cmake --install build --prefix "$prefix" --strip
id=$(sed -n 's/^KELP_APPSTREAM_ID:STRING=//p' build/CMakeCache.txt)
expected=$(grep -v '^#' "$source_dir/tests/packaging/installed_files.txt" | sed "s/APPSTREAM_ID/$id/")
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
  fail "installed files differ: $(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$installed"))"
for program in kelp icntool; do
  file "$prefix/bin/$program" | grep -q ', stripped' || fail "bin/$program is not stripped"
done

echo "== desktop-file-validate, appstreamcli validate"
desktop-file-validate "$prefix/share/applications/kelp.desktop"
# --no-net: the metadata names no screenshot, and its home page is not
# fetched.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

echo "== ./kelp.sh package"
./kelp.sh package </dev/null
deb=$(ls build/kelp_*_*.deb)
# Tags lintian may still give, each with its reason; any other tag fails.
#   spelling-error-in-binary  "mor" is a cut of a message ("... allows more
#                             pixels") where the compiler keeps it apart from
#                             the rest; the messages are spelt right.
allowed='^I: kelp: spelling-error-in-binary mor more \[usr/bin/icntool\]$'
tags=$(lintian --display-info --pedantic "$deb" 2>/dev/null || true)
echo "$tags"
unexpected=$(echo "$tags" | grep -v -E "$allowed" | grep -v '^$' || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"

echo "== the desktop entry's Exec, from a folder not on the PATH"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/kelp.desktop")
program=${exec_line% %f}
[ "$program" = "$prefix/bin/kelp" ] || fail "Exec=$exec_line"
exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x1024x24 4>&1 2>/dev/null)
xvfb=$!
read -r -t 20 display <&3 || fail "no Xvfb"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY=":$display" \
  KELP_NO_DIALOG=1 "$program" 2>"$work/said.txt") &
kelp=$!
window=""
for _ in $(seq 300); do
  window=$(DISPLAY=":$display" xdotool search --classname '^kelp$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$kelp" 2>/dev/null || fail "the program ended: $(cat "$work/said.txt")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared: $(cat "$work/said.txt")"
kill "$kelp"
wait "$kelp" 2>/dev/null || true
kelp=""
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into its working folder"

echo "== xargs rm < build/install_manifest.txt"
xargs rm < build/install_manifest.txt
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "left after the uninstall: $left"
echo "all README steps done"
