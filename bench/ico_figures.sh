#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ico_figures.sh [ICNTOOL] [RUNS]
#
# An icon file of 100 icons of 32 x 32 (random pixels of the 16 colours)
# exported and imported by icntool, beside ImageMagick doing the same
# conversion, in the same run:
#   ICN -> 100 PNG   icntool export --all -o DIR
#                    IM: the same pixels as one sheet, cut into 100 PNG files
#   ICN -> one ICO   icntool export --all -o set.ico
#                    IM: the 100 PNG files into one ICO
#   ICO -> ICN       icntool import set.ico F.ICN
#                    IM: the ICO into 100 PNG files
#   100 PNG -> ICN   icntool import pngs/*.png BACK.ICN (one run, one write)
#                    IM: the 100 PNG files into one sheet (one process)
# Figures: wall-clock seconds, the median of RUNS (default 5) runs of each,
# taken in turn. icntool syncs what it writes; ImageMagick does not.
# ICNTOOL defaults to build-rel/icntool (a Release build); IM names the
# ImageMagick command (default: magick, else convert). The files go under
# TMPDIR (default /tmp).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-5}
ICNTOOL_ARG=${1:-}
# shellcheck source=beside_imagemagick.sh
. "$here/bench/beside_imagemagick.sh"

# $work/IN.ICN and $work/sheet.ppm (10 x 10 icons) of the same pixels.
python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
ega = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
       (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
       (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]
random.seed(100)
w = h = 32
icn = bytearray()
sheet = [bytearray(3 * w * 10) for _ in range(h * 10)]
for i in range(100):
    pixels = [[random.randrange(16) for _ in range(w)] for _ in range(h)]
    icn += (w - 1).to_bytes(2, 'little') + (h - 1).to_bytes(2, 'little')
    for row in pixels:
        for plane in (3, 2, 1, 0):
            for byte in range(w // 8):
                bits = 0
                for x in range(8 * byte, 8 * byte + 8):
                    bits = bits << 1 | ((row[x] >> plane) & 1)
                icn.append(bits)
    icn += b'\0\0'
    for y, row in enumerate(pixels):
        line = sheet[(i // 10) * h + y]
        at = 3 * w * (i % 10)
        line[at:at + 3 * w] = b''.join(bytes(ega[c]) for c in row)
open(f'{work}/IN.ICN', 'wb').write(icn)
open(f'{work}/sheet.ppm', 'wb').write(b'P6 320 320 255\n' + b''.join(sheet))
PY

# time NAME COMMAND...: appends the seconds to times_NAME.
clock() {
  local name=$1; shift
  local start; start=$(now)
  "$@" >/dev/null
  echo "$(now) - $start" | bc >>"$work/times_$name"
}

cd "$work"
"$icntool" export IN.ICN --all -o pngs
"$icntool" export IN.ICN --all -o set.ico
import_pngs() { "$icntool" import pngs/*.png BACK.ICN >/dev/null; }
for ((run = 1; run <= runs; run++)); do
  rm -rf out im out.ico im.ico F.ICN BACK.ICN imout sheet.png; mkdir im imout
  clock tool_png "$icntool" export IN.ICN --all -o out
  clock im_png "$IM" sheet.ppm -crop 32x32 +repage +adjoin im/%03d.png
  clock tool_ico "$icntool" export IN.ICN --all -o out.ico
  clock im_ico "$IM" pngs/*.png im.ico
  clock tool_back "$icntool" import set.ico F.ICN
  clock im_back "$IM" set.ico +adjoin imout/%03d.png
  clock tool_pngs import_pngs
  clock im_pngs "$IM" pngs/*.png -append sheet.png
  cmp -s F.ICN IN.ICN || { echo "the ICO did not import to the same icons" >&2; exit 1; }
  cmp -s BACK.ICN IN.ICN || { echo "the PNG files did not import to the same icons" >&2; exit 1; }
done

printf '%-16s %10s %12s %8s\n' conversion icntool ImageMagick ratio
row() {
  local tool im
  tool=$(median <"$work/times_$2")
  im=$(median <"$work/times_$3")
  printf '%-16s %9.3fs %11.3fs %8.2f\n' "$1" "$tool" "$im" "$(echo "$tool / $im" | bc -l)"
}
row "ICN -> 100 PNG" tool_png im_png
row "ICN -> one ICO" tool_ico im_ico
row "ICO -> ICN" tool_back im_back
row "100 PNG -> ICN" tool_pngs im_pngs
