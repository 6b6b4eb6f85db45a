#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# export_figures.sh [ICNTOOL] [RUNS]
#
# `icntool export --all -o DIR` beside ImageMagick writing as many PNG files,
# in the same run, for icon files of 1,000, 4,000 and 13,000 icons (COUNTS
# overrides the list). Each file holds icons of the largest size whose count
# fits: icons are counted while they start within byte 131,070 of the file,
# so n icons of B bytes fit when (n - 1) * B <= 131,070 (13,000 icons: 8 x 1,
# 10 bytes each). Their pixels are random colours of the 16.
#
# ImageMagick gets the same pixels as one picture, the icons side by side
# in rows, and cuts it into as many PNG files with one command
# (`convert SHEET -crop WxH +repage +adjoin DIR/%05d.png`): one process
# reading one file and writing N pictures, as icntool does. ImageMagick
# does not sync what it writes; icntool syncs every file and the folder
# before it ends, and that is part of its time.
#
# Figures: wall-clock seconds, the median of RUNS (default 3) runs of each,
# taken in turn, into a folder that is not there yet; then icntool once more
# into the folder it filled (every file replaced). ICNTOOL defaults to
# build-rel/icntool (a Release build); IM names the ImageMagick command
# (default: magick, else convert). The files go under TMPDIR (default /tmp):
# a folder on the file system to measure.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-3}
counts=${COUNTS:-1000 4000 13000}
ICNTOOL_ARG=${1:-}
# shellcheck source=beside_imagemagick.sh
. "$here/bench/beside_imagemagick.sh"

# Writes $work/N.ICN and $work/N.ppm for count icons; prints "W H".
make_files() {
  python3 - "$1" "$work" <<'EOF'
import random, sys
count, work = int(sys.argv[1]), sys.argv[2]
# The largest icon whose count fits: (count - 1) * (6 + 4 * B * H) <= 131,070,
# at most 64 x 64; of the sizes with most plane bytes, the squarest.
most = min((131070 // max(count - 1, 1) - 6) // 4, 8 * 64)
best = max(((b * h, -abs(8 * b - h), b, h) for b in range(1, 9) for h in range(1, 65)
            if b * h <= most))
w, h = 8 * best[2], best[3]
ega = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
       (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
       (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]
# The sheet: the icons in rows, as many columns as the largest divisor of
# the count up to its square root (ImageMagick limits a picture's sides).
cols = next(c for c in range(int(count ** 0.5), 0, -1) if count % c == 0)
rows = count // cols
random.seed(count)
icn = bytearray()
sheet = [bytearray(3 * w * cols) for _ in range(h * rows)]
b = (w + 7) // 8
for i in range(count):
    pixels = [[random.randrange(16) for _ in range(w)] for _ in range(h)]
    icn += (w - 1).to_bytes(2, 'little') + (h - 1).to_bytes(2, 'little')
    for row in pixels:
        for plane in (3, 2, 1, 0):
            for byte in range(b):
                bits = 0
                for x in range(8 * byte, 8 * byte + 8):
                    bits = bits << 1 | (x < w and (row[x] >> plane) & 1)
                icn.append(bits)
    for y, row in enumerate(pixels):
        line = sheet[(i // cols) * h + y]
        at = 3 * w * (i % cols)
        line[at:at + 3 * w] = b''.join(bytes(ega[c]) for c in row)
    icn += b'\0\0'
open(f'{work}/{count}.ICN', 'wb').write(icn)
open(f'{work}/{count}.ppm', 'wb').write(b'P6 %d %d 255\n' % (w * cols, h * rows) + b''.join(sheet))
print(w, h)
EOF
}

files_in() { find "$1" -type f | wc -l; }

printf '%-7s %-6s %10s %12s %8s %12s\n' icons size icntool ImageMagick ratio re-export
for count in $counts; do
  read -r w h < <(make_files "$count")
  tool_times=() im_times=()
  for ((run = 1; run <= runs; run++)); do
    rm -rf "$work/out" "$work/im"
    start=$(now)
    "$icntool" export "$work/$count.ICN" --all -o "$work/out"
    tool_times+=("$(echo "$(now) - $start" | bc)")
    [ "$(files_in "$work/out")" = "$count" ] || { echo "icntool wrote the wrong number of files" >&2; exit 1; }

    mkdir "$work/im"
    start=$(now)
    "$IM" "$work/$count.ppm" -crop "${w}x${h}" +repage +adjoin "$work/im/%05d.png"
    im_times+=("$(echo "$(now) - $start" | bc)")
    [ "$(files_in "$work/im")" = "$count" ] || { echo "ImageMagick wrote the wrong number of files" >&2; exit 1; }
  done
  start=$(now)
  "$icntool" export "$work/$count.ICN" --all -o "$work/out"
  again=$(echo "$(now) - $start" | bc)
  tool=$(printf '%s\n' "${tool_times[@]}" | median)
  im=$(printf '%s\n' "${im_times[@]}" | median)
  printf '%-7s %-6s %9.2fs %11.2fs %8.2f %11.2fs\n' "$count" "${w}x$h" "$tool" "$im" \
    "$(echo "$tool / $im" | bc -l)" "$again"
  rm -rf "$work/out" "$work/im" "$work/$count.ICN" "$work/$count.ppm"
done
