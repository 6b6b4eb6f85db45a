#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# window_figures.sh NAME=KELP [NAME=KELP ...] [floor=SDL_FLOOR]
#
# Whole-program figures of KELP's window beside a bare SDL2 window, each on a
# private Xvfb, measured in the same run:
#   rest_wakeups   wake-ups per second at rest on the main screen (context
#                  switches of all the program's threads over 5 s);
#   box_wakeups    the same with KELP's information box open;
#   move_us        CPU time per pointer move, 1,000 moves over the grid, at
#                  window scales 1, 2 and 3 (the screen size picks the scale),
#                  the program's + the X server's;
#   click_ms       click-to-screen time at scale 3: from the press's being
#                  sent (XTest) until the clicked pixel shows its new colour on
#                  the X server's screen (median of 10 clicks; KELP's is read
#                  in its true-size preview, away from the pointer);
#   held_*         at scale 1, with a button held and the pointer still for
#                  3 s: wake-ups per second and the X server's CPU time (0
#                  when nothing is presented) - KELP's palette slider
#                  (held_slider) and a rectangle drag (held_drag), the bare
#                  window's button (held_button).
# Then, at scale 1, unless MODAL=no, one "click" line per command that ends
# a wait or a modal screen (and one for the bare window): milliseconds from
# the press (or from the release, for a result that comes after it) until
# the whole result was on the screen, for presses held 0, 5,
# 30 and 100 ms, and for 5 ms clicks 4, 8 and 12 ms after a pointer move,
# and how many of them showed their result only after further input
# (stuck). ONLY=WORD measures only the commands whose name holds WORD;
# SCALES="1" measures only the scales given; BUILD=DIR takes the probe and
# Kelp.ICN from DIR (build by default).
# Each NAME=PATH is a KELP binary (say before=... after=...); floor=PATH is
# the bare window to compare with (a program that shows a 640x480 indexed
# framebuffer and paints the clicked pixel white, built apart). Needs Xvfb,
# xdotool, build/Kelp.ICN and build/bench/x_click_latency (built when
# Debian's libxtst-dev is installed). Prints one line per program and scale.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$here/build}  # where the probe and Kelp.ICN are
probe=$build/bench/x_click_latency
icons=$build/Kelp.ICN
[ -x "$probe" ] || { echo "build the probe first: cmake --build build --target x_click_latency" >&2; exit 2; }
[ -f "$icons" ] || { echo "build Kelp.ICN first: cmake --build build --target kelp_icons" >&2; exit 2; }
[ $# -gt 0 ] || { sed -n '2,34p' "$0" >&2; exit 2; }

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
  local a b xa xb; a=$(cpu_ns); xa=$(x_cpu_ns); xdotool "${args[@]}"; sleep 0.5
  b=$(cpu_ns); xb=$(x_cpu_ns)
  awk -v a="$a" -v b="$b" -v xa="$xa" -v xb="$xb" \
    'BEGIN {printf "%.1f+%.1f", (b - a) / 1000 / 1000, (xb - xa) / 1000 / 1000}'
}

# With the button held and the pointer still: "WAKEUPS/s,XCPU_ms" over 3 s.
held() {
  local a b xa xb; sleep 0.5; a=$(switches); xa=$(x_cpu_ns); sleep 3; b=$(switches); xb=$(x_cpu_ns)
  awk -v a="$a" -v b="$b" -v xa="$xa" -v xb="$xb" \
    'BEGIN {printf "%.1f/s,%.2fms", (b - a) / 3, (xb - xa) / 1000000}'
}

# Frame pixel (fx, fy) at scale 1 as root coordinates "RX RY".
frame_rows=350  # the rows of the frame at scale 1: KELP's, or the floor's 480
at1() { echo "$(root_x "$1" "$2" 640 1) $(root_y "$1" "$2" "$frame_rows" 1)"; }
click1() { local p; read -r -a p <<<"$(at1 "$1" "$2")"; xdotool mousemove "${p[0]}" "${p[1]}" click 1; sleep 0.35; }
held_state() {  # KIND: slider, drag or button
  local p
  case $1 in
    slider) click1 345 8; read -r -a p <<<"$(at1 300 58)" ;;
    drag) click1 572 108; read -r -a p <<<"$(at1 140 68)" ;;
    button) read -r -a p <<<"$(at1 300 200)" ;;
  esac
  xdotool mousemove "${p[0]}" "${p[1]}"; sleep 0.3; xdotool mousedown 1; sleep 0.1
  [ "$1" = slider ] || { xdotool mousemove $((p[0] + 40)) $((p[1] + 30)); sleep 0.1; }
  held
  xdotool mouseup 1; sleep 0.3
  case $1 in
    slider) click1 315 177; click1 315 177 ;;
    drag) click1 572 75 ;;
  esac
}

# The commands that end a wait, at scale 1: NAME|SETUP|CLICK|CLEANUP, each
# a frame point x,y (SETUP and CLEANUP several, blank-separated). SW is a
# colour swatch that alternates between probes, SL a red-slider point that
# alternates too, so that each probe changes something. Load and Save come
# before the icon is first drawn on, Load before Save (an aborted Save
# counts as unsaved work, about which Load would ask first).
commands=(
  "exit armed||40,244|40,60"
  "grid lock||593,42|"
  "load question||63,217|385,186"
  "load question, Abort|63,217|385,186|"
  "save question||24,217|365,186"
  "save question, Abort|24,217|365,186|"
  "line tool||614,75|572,75"
  "rectangle tool||572,108|572,75"
  "filled rectangle tool||614,108|572,75"
  "ellipse tool||572,141|572,75"
  "filled ellipse tool||614,141|572,75"
  "flood fill tool||614,240|572,75"
  "cut and paste tool||572,207|572,75"
  "magnify tool||614,207|572,75"
  "pixel tool|614,75|572,75|"
  "colour bar||SW|"
  "pixel in the grid|SW|140,68|"
  "shift left|166,94|562,174|581,174"
  "shift right|166,94|581,174|562,174"
  "shift up|166,94|614,166|614,181"
  "shift down|166,94|614,181|614,166"
  "undo armed||593,271|40,60"
  "undo confirmed|593,271|593,271|"
  "clear armed||593,295|40,60"
  "clear confirmed|593,295|593,295|"
  "grid-size dialog||43,110|137,163"
  "grid-size dialog, Exit|43,110|137,163|"
  "file-type menu||43,135|137,150"
  "file-type menu, a type|43,135|137,133|"
  "file-type menu, Exit|43,135|137,150|"
  "information box||20,8|319,286"
  "information box, Continue|20,8|319,286|"
  "help||108,8|319,286"
  "help, Next|108,8|369,286|319,286"
  "help, Prev|108,8 369,286|268,286|319,286"
  "help, Quit|108,8|319,286|"
  "video-mode menu||221,8|254,52"
  "video-mode menu, same mode|221,8|254,52|"
  "palette screen||345,8|315,177 315,177"
  "palette, a slider|345,8|SL|315,177 315,177"
  "palette, Exit armed|345,8|315,177|315,177"
  "palette, Exit|345,8 315,177|315,177|"
  "unsaved work at exit||40,244|398,186"
  "unsaved work at exit, Return|40,244|398,186|"
)
probe_n=0
point() {  # x,y or SW or SL -> "fx fy"
  case $1 in
    SW) echo "$(( (probe_n % 2 ? 4 : 2) * 40 + 20 )) 330" ;;
    SL) echo "$(( probe_n % 2 ? 340 : 300 )) 58" ;;
    *) echo "${1%,*} ${1#*,}" ;;
  esac
}
clicks() { local q f; for q in $1; do read -r -a f <<<"$(point "$q")"; click1 "${f[0]}" "${f[1]}"; done; }
settle() {  # FX FY HOLD MOVE [whole] -> "MS_PRESS MS_RELEASE STUCK"
  local p; read -r -a p <<<"$(at1 "$1" "$2")"
  "$probe" settle "${p[0]}" "${p[1]}" "$(root_x 0 0 640 1)" "$(root_y 0 0 "$frame_rows" 1)" 640 "$frame_rows" "$3" "$4" ${5:-}
}
# The time from the last button event before the last change: from the
# release for a result that comes after it, else from the press.
shown_ms() {
  local a; read -r -a a <<<"$1"
  if [ "${a[0]}" = none ]; then echo none
  elif awk -v r="${a[1]}" 'BEGIN {exit !(r >= 0)}'; then echo "${a[1]}"
  else echo "${a[0]}"; fi
}
variants=("0 0" "5 0" "30 0" "100 0" "5 4" "5 8" "5 12")
modal_clicks() {  # NAME: KELP's commands, or floor's one click
  local entry cname setup target cleanup v r f out stuck
  if [ "$1" = floor ]; then
    out=""; stuck=0
    for v in "${variants[@]}"; do
      probe_n=$((probe_n + 1))
      r=$(settle $((200 + probe_n % 40 * 7)) 200 $v whole); out="$out $(shown_ms "$r")"
      [ "${r##* }" = 1 ] && stuck=$((stuck + 1))
    done
    echo "floor click=paint-pixel ms=$out stuck=$stuck"
    return
  fi
  for entry in "${commands[@]}"; do
    IFS='|' read -r cname setup target cleanup <<<"$entry"
    [ -n "${ONLY:-}" ] && [[ "$cname" != *"$ONLY"* ]] && continue
    out=""; stuck=0
    for v in "${variants[@]}"; do
      probe_n=$((probe_n + 1))
      clicks "$setup"
      read -r -a f <<<"$(point "$target")"
      r=$(settle "${f[0]}" "${f[1]}" $v)
      out="$out $(shown_ms "$r")"; [ "${r##* }" = 1 ] && stuck=$((stuck + 1))
      clicks "$cleanup"
    done
    echo "$1 click=\"$cname\" ms=$out stuck=$stuck"
  done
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
  for scale in ${SCALES:-1 2 3}; do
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
    heldfig=""
    if [ "$scale" = 1 ]; then
      if [ "$name" = floor ]; then
        heldfig=" held_button=$(held_state button)"
      else
        xdotool mousemove "$(root_x 319 286 640 1)" "$(root_y 319 286 350 1)" click 1; sleep 0.5
        heldfig=" held_slider=$(held_state slider) held_drag=$(held_state drag)"
      fi
    fi
    echo "$name scale=$scale window=${WIDTH}x${HEIGHT} rest_wakeups=$rest box_wakeups=$box move_us=$moves click_ms=$click$heldfig"
    if [ "$scale" = 1 ] && [ "${MODAL:-yes}" != no ]; then
      stop_program
      # The floor's 640x480 frame in a window of its own size, so that
      # the one pixel a click paints is on the screen.
      if [ "$name" = floor ]; then
        frame_rows=480; start_program "$binary" --size 640 480
      else
        start_program "$binary"
      fi
      modal_clicks "$name"
      frame_rows=350
    fi
    stop_program; stop_x
  done
done
