#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# program_figures.sh FLOOR [RUNS]
#
# Whole-program figures of KELP beside a bare SDL2 window (FLOOR: a program
# that shows a 640x480 indexed framebuffer and does nothing else, built
# apart), both at window scale 2 (1280 x 700) on a private Xvfb, measured in
# the same run:
#   start-up   launch to the window's mapping and to its first frame (the
#              probe bench/x_first_frame), median of RUNS (default 5) runs of
#              each, taken in turn;
#   memory     peak resident memory (VmHWM) after the idle period, median;
#   idle       CPU time (share of one core) and wake-ups per second over 5 s
#              without input, 1 s after the screen is shown: KELP on its main
#              screen and in each modal screen, opened with clicks and keys
#              as a user would, and the bare window.
# Needs Xvfb, xdotool, build/kelp, build/Kelp.ICN and build/bench/x_first_frame
# (BUILD=DIR takes them from DIR instead of build).
# Set SHOTS=DIR to keep a screenshot of each screen measured (needs xwd),
# SCREENS=no to leave out the screens of KELP but the main one.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$here/build}
kelp=$build/kelp
probe=$build/bench/x_first_frame
icons=$build/Kelp.ICN
[ $# -ge 1 ] || { sed -n '2,21p' "$0" >&2; exit 2; }
floor=$(readlink -f "$1"); runs=${2:-5}
for f in "$kelp" "$probe" "$floor"; do [ -x "$f" ] || { echo "missing: $f" >&2; exit 2; }; done
[ -f "$icons" ] || { echo "missing: $icons" >&2; exit 2; }

# shellcheck source=x_session.sh
. "$here/bench/x_session.sh"

# Starts a program through the probe; sets prog_pid, mapped_ms, frame_ms and
# the window's geometry (X Y WIDTH HEIGHT).
start_program() {
  local line
  line=$(cd "$work" && "$probe" "$@")
  prog_pid=$(sed -n 's/^pid=\([0-9]*\).*/\1/p' <<<"$line")
  mapped_ms=$(sed -n 's/.*mapped_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  frame_ms=$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  [ -n "$frame_ms" ] || { echo "no first frame from $*: $line" >&2; exit 1; }
  local win
  win=$(xdotool search --onlyvisible --pid "$prog_pid" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$win")"
}
peak_kb() { awk '/^VmHWM:/ {print $2}' /proc/"$prog_pid"/status; }

# "cpu_pct wakeups_per_s" over 5 s at rest.
idle() {
  local c0 s0 c1 s1
  c0=$(cpu_ns); s0=$(switches); sleep 5; c1=$(cpu_ns); s1=$(switches)
  awk -v c="$((c1 - c0))" -v s="$((s1 - s0))" 'BEGIN {printf "%.3f %.1f\n", c / 5e9 * 100, s / 5}'
}

# Root position of frame pixel (fx, fy) of a 640 x 350 frame at scale 2.
root_x() { echo $((X + (WIDTH - 1280) / 2 + $1 * 2 + 1)); }
root_y() { echo $((Y + (HEIGHT - 700) / 2 + $1 * 2 + 1)); }
click() { xdotool mousemove "$(root_x "$1")" "$(root_y "$2")" click 1; sleep 0.3; }
key() { xdotool key "$1"; sleep 0.3; }

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Start-up, memory and idle at the main screen: the two programs in turn.
: >"$work/kelp.txt"; : >"$work/floor.txt"
for _ in $(seq "$runs"); do
  for name in kelp floor; do
    start_x 1600x1000x24
    if [ "$name" = kelp ]; then start_program "$kelp"; else start_program "$floor" --size 1280 700; fi
    sleep 1
    read -r cpu wakeups < <(idle)
    echo "$mapped_ms $frame_ms $(peak_kb) $cpu $wakeups" >>"$work/$name.txt"
    stop_program; stop_x
  done
done
column() { awk -v k="$2" '{print $k}' "$work/$1.txt" | median; }
printf '%-28s %12s %12s %8s\n' "median of $runs runs" KELP "bare window" ratio
for k in 1 2 3 4 5; do
  label=("" "launch to mapped window, ms" "launch to first frame, ms" "peak memory, kB" \
         "idle CPU, % of a core" "wake-ups per second")
  a=$(column kelp "$k"); b=$(column floor "$k")
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}')
  printf '%-28s %12s %12s %8s\n' "${label[$k]}" "$a" "$b" "$ratio"
done

# Idle in each of KELP's screens, each opened in a fresh program.
[ "${SCREENS:-}" = no ] && exit 0
screens=(
  "main screen|"
  "information box|click 20 8"
  "help page|click 108 8"
  "video-mode menu|click 221 8"
  "palette screen|click 345 8"
  "grid-size dialog|click 43 110"
  "file-type menu|click 43 135"
  "file name field|click 43 165"
  "file selector|click 43 165; key Return"
  "icon number field|click 43 190"
  "icon choice table|click 43 190; key Return"
  "message box (Save)|click 24 217"
)
echo
printf '%-22s %14s %10s\n' "KELP at rest in" "CPU, % core" "wake-ups/s"
for entry in "${screens[@]}"; do
  name=${entry%%|*}; steps=${entry#*|}
  start_x 1600x1000x24; start_program "$kelp"; sleep 0.5
  eval "$steps"
  sleep 1
  read -r cpu wakeups < <(idle)
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"; xwd -root -silent >"$SHOTS/${name// /_}.xwd"
  fi
  printf '%-22s %14s %10s\n' "$name" "$cpu" "$wakeups"
  stop_program; stop_x
done
