#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# web_figures.sh [RUNS]
#
# Figures of KELP's web build beside the native program, in one run:
#   size       what the page transfers: index.html, kelp.js and kelp.wasm,
#              raw and as gzip -9 gives them, each and in total;
#   web start  headless Chromium, a fresh profile (a new browser) each run:
#              from Page.navigate to the program's first frame on the canvas,
#              and the page's performance.now() at that frame (counted from
#              the navigation's start); median of RUNS (default 7);
#   floor      the same for a bare page that puts one frame on a canvas;
#   native     the native program's start-up on a private Xvfb, as
#              bench/program_figures.sh takes it (bench/x_first_frame):
#              launch to the mapped window and to its first frame, median of
#              RUNS.
# WEB=DIR takes the web build from DIR (build-web by default), BUILD=DIR the
# native kelp, Kelp.ICN and the probe from DIR (build by default; a Release
# build gives the figures to quote). Needs node, chromium (or KELP_CHROMIUM),
# Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
web=$(cd "${WEB:-$here/build-web}" && pwd)
build=$(cd "${BUILD:-$here/build}" && pwd)
runs=${1:-7}
kelp=$build/kelp
probe=$build/bench/x_first_frame
icons=$build/Kelp.ICN
for f in index.html kelp.js kelp.wasm; do
  [ -f "$web/$f" ] || { echo "missing: $web/$f (build the web build first)" >&2; exit 2; }
done
for f in "$kelp" "$probe"; do [ -x "$f" ] || { echo "missing: $f" >&2; exit 2; }; done
[ -f "$icons" ] || { echo "missing: $icons" >&2; exit 2; }

# shellcheck source=x_session.sh
. "$here/bench/x_session.sh"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "page size, bytes      raw     gzip -9"
raw_total=0; gz_total=0
for f in index.html kelp.js kelp.wasm; do
  raw=$(stat -c %s "$web/$f"); gz=$(gzip -9 -c "$web/$f" | wc -c)
  raw_total=$((raw_total + raw)); gz_total=$((gz_total + gz))
  printf '  %-14s %10d %10d\n' "$f" "$raw" "$gz"
done
printf '  %-14s %10d %10d\n' total "$raw_total" "$gz_total"

node "$here/bench/web_first_frame.mjs" "$web" "$runs" >"$work/web.txt"
# The browser's own share: a bare page that puts one black 640x350 frame on
# a canvas from an inline script, timed the same way.
mkdir -p "$work/floor"
cat >"$work/floor/index.html" <<'PAGE'
<!doctype html><meta charset="utf-8"><canvas id="screen" width="640" height="350"></canvas>
<script>
document.getElementById('screen').getContext('2d').putImageData(new ImageData(640, 350), 0, 0);
const at = performance.now();
window.kelpPage = {firstFrame: Promise.resolve(at), settled: () => Promise.resolve(), ended: null};
</script>
PAGE
node "$here/bench/web_first_frame.mjs" "$work/floor" "$runs" >"$work/floor.txt"
: >"$work/native.txt"
for _ in $(seq "$runs"); do
  start_x 1600x1000x24
  line=$(cd "$work" && "$probe" "$kelp")
  prog_pid=$(sed -n 's/^pid=\([0-9]*\).*/\1/p' <<<"$line")
  mapped=$(sed -n 's/.*mapped_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  frame=$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  [ -n "$frame" ] || { echo "no first frame from $kelp: $line" >&2; exit 1; }
  echo "$mapped $frame" >>"$work/native.txt"
  stop_program; stop_x
done
field() { sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$work/$1.txt" | median; }
column() { awk -v k="$2" '{print $k}' "$work/$1.txt" | median; }
echo "start-up, median of $runs runs, ms"
printf '  %-44s %8s\n' "web: Page.navigate to first frame" "$(field web navigate_ms)"
printf '  %-44s %8s\n' "web: performance.now() at first frame" "$(field web page_ms)"
printf '  %-44s %8s\n' "bare canvas page: Page.navigate to its frame" "$(field floor navigate_ms)"
printf '  %-44s %8s\n' "native: launch to mapped window (Xvfb)" "$(column native 1)"
printf '  %-44s %8s\n' "native: launch to first frame (Xvfb)" "$(column native 2)"
