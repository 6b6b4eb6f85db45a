# SPDX-License-Identifier: MIT
# Sourced by the scripts that time icntool beside ImageMagick: sets icntool
# (from ICNTOOL_ARG, default build-rel/icntool), IM (the ImageMagick command:
# $IM, else magick, else convert) and work (a folder under TMPDIR, removed
# at the end), after checking that python3 is there; defines now and median.
icntool=$(readlink -f "${ICNTOOL_ARG:-$here/build-rel/icntool}")
[ -x "$icntool" ] || { echo "missing: $icntool (cmake -B build-rel -DCMAKE_BUILD_TYPE=Release)" >&2; exit 2; }
if [ -z "${IM:-}" ]; then
  if command -v magick >/dev/null; then IM=magick; else IM=convert; fi
fi
command -v "$IM" >/dev/null || { echo "missing: ImageMagick ($IM)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "missing: python3" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX")
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
