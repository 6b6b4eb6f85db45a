# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# x_session.sh - what the whole-program figure scripts share: a private Xvfb
# (start_x SCREEN, stop_x), the measured program's process (prog_pid, killed
# with stop_program and on exit), a work folder holding Kelp.ICN ($work), and
# the CPU time and context switches of all the program's threads and the X
# server's CPU time. Sourced,
# after icons= names the Kelp.ICN to put in the work folder.

xvfb_pid=""; prog_pid=""; work=$(mktemp -d)
cleanup() {
  [ -n "$prog_pid" ] && kill -9 "$prog_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$icons" "$work/Kelp.ICN"
export KELP_NO_DIALOG=1 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

start_x() {  # SCREEN, such as 1600x1000x24
  exec 9<> <(:)
  Xvfb -displayfd 9 -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  local n=""
  for _ in $(seq 100); do read -r -t 0.1 n <&9 && break; done
  [ -n "$n" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$n"
}
stop_x() { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""; }
stop_program() { kill -9 "$prog_pid" 2>/dev/null || true; wait "$prog_pid" 2>/dev/null || true; prog_pid=""; }

# CPU nanoseconds and context switches of all the program's threads, and
# the CPU nanoseconds of the X server (its share of drawing what it shows).
cpu_ns() { cat /proc/"$prog_pid"/task/*/schedstat | awk '{n += $1} END {print n}'; }
x_cpu_ns() { cat /proc/"$xvfb_pid"/task/*/schedstat | awk '{n += $1} END {print n}'; }
switches() { cat /proc/"$prog_pid"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
