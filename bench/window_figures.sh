#!/usr/bin/env bash
# window_figures.sh NAME=KELP [NAME=KELP ...] [floor=SDL_FLOOR]
#
# Whole-program figures of KELP's window beside a bare SDL2 window, each on a
# private Xvfb, measured in the same run:
#   rest_wakeups   wake-ups per second at rest on the main screen (context
#                  switches of all the program's threads over 5 s);
#   box_wakeups    the same with KELP's information box open;
#   move_us        CPU time per pointer move, 1,000 moves over the grid, at
#                  window scales 1, 2 and 3 (the screen size picks the scale);
#   click_ms       click-to-screen time at scale 3: from the press's being
#                  sent (XTest) until the clicked pixel shows its new colour on
#                  the X server's screen (median of 10 clicks; KELP's is read
#                  in its true-size preview, away from the pointer).
# Each NAME=PATH is a KELP binary (say before=... after=...); floor=PATH is
# the bare window to compare with (a program that shows a 640x480 indexed
# framebuffer and paints the clicked pixel white, built apart). Needs Xvfb,
# xdotool, build/Kelp.ICN and build/bench/x_click_latency (built when
# Debian's libxtst-dev is installed). Prints one line per program and scale.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
probe=$here/build/bench/x_click_latency
icons=$here/build/Kelp.ICN
[ -x "$probe" ] || { echo "build the probe first: cmake --build build --target x_click_latency" >&2; exit 2; }
[ -f "$icons" ] || { echo "build Kelp.ICN first: cmake --build build --target kelp_icons" >&2; exit 2; }
[ $# -gt 0 ] || { sed -n '2,20p' "$0" >&2; exit 2; }

# shellcheck source=x_session.sh
. "$here/bench/x_session.sh"

start_program() {  # CMD...
  (cd "$work" && exec "$@" >/dev/null 2>&1) &
  prog_pid=$!
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n1) && [ -n "$win" ] && break
    sleep 0.05
  done
  [ -n "$win" ] || { echo "no window from $*" >&2; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
  sleep 1
}

wakeups_per_s() {
  local a b; a=$(switches); sleep 5; b=$(switches)
  awk -v a="$a" -v b="$b" 'BEGIN {printf "%.1f", (b - a) / 5}'
}

# Root position of frame pixel (fx, fy) of a frame of fw x fh shown at scale s.
root_x() { echo $((X + (WIDTH - $3 * $4) / 2 + $1 * $4 + $4 / 2)); }
root_y() { echo $((Y + (HEIGHT - $3 * $4) / 2 + $2 * $4 + $4 / 2)); }

move_us() {  # FRAME_W FRAME_H SCALE
  local args=() i fx fy
  for i in $(seq 0 999); do
    fx=$((110 + (i * 37) % 420)); fy=$((40 + (i * 23) % 250))
    args+=(mousemove "$(root_x $fx $fy 640 "$3")" "$(root_y $fx $fy "$2" "$3")" sleep 0.002)
  done
  local a b; a=$(cpu_ns); xdotool "${args[@]}"; sleep 0.5; b=$(cpu_ns)
  awk -v a="$a" -v b="$b" 'BEGIN {printf "%.1f", (b - a) / 1000 / 1000}'
}

click_ms() {  # KIND: kelp samples the clicked cell's pixel in the true-size
              # preview, away from the pointer; the floor the clicked pixel.
  local times=() i k m fx fy sx sy
  for i in $(seq 0 9); do
    k=$((i * 3 % 32)); m=$((i * 7 % 20))
    fx=$((114 + 13 * k)); fy=$((42 + 13 * m))
    if [ "$1" = kelp ]; then sx=$((28 + k)); sy=$((32 + m)); else sx=$fx; sy=$fy; fi
    xdotool mousemove "$(root_x $fx $fy 640 3)" "$(root_y $fx $fy 350 3)"; sleep 0.3
    times+=("$("$probe" "$(root_x $fx $fy 640 3)" "$(root_y $fx $fy 350 3)" \
              "$(root_x $sx $sy 640 3)" "$(root_y $sx $sy 350 3)")")
    sleep 0.3
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {printf "%.2f", (v[5] + v[6]) / 2 / 1000}'
}

screens=("" "1000x600x24" "1600x1000x24" "2400x1300x24")
for spec in "$@"; do
  name=${spec%%=*}; binary=${spec#*=}
  for scale in 1 2 3; do
    start_x "${screens[$scale]}"
    if [ "$name" = floor ]; then
      start_program "$binary" --size $((640 * scale)) $((350 * scale))
      rest=$(wakeups_per_s); box="-"
      moves=$(move_us 640 350 "$scale")
      click="-"; [ "$scale" = 3 ] && click=$(click_ms floor)
    else
      start_program "$binary"
      rest=$(wakeups_per_s)
      moves=$(move_us 640 350 "$scale")
      click="-"; [ "$scale" = 3 ] && click=$(click_ms kelp)
      xdotool mousemove "$(root_x 20 8 640 "$scale")" "$(root_y 20 8 350 "$scale")" click 1
      sleep 1; box=$(wakeups_per_s)
    fi
    echo "$name scale=$scale window=${WIDTH}x${HEIGHT} rest_wakeups=$rest box_wakeups=$box move_us=$moves click_ms=$click"
    stop_program; stop_x
  done
done
