#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's steps as a new user takes them on a fresh Debian 12: a minimal
# bookworm root (debootstrap --variant=minbase) and a plain user without
# sudo who has the project's tracked files in /home/user/kelp; root works in
# that folder too.
#   1. the user's ./kelp.sh build, before anything is installed, prints the
#      apt-get line to run and fails at once (no sudo, no input)
#   2. root's ./kelp.sh build installs what is missing and builds as the
#      folder's owner; the line the user was given runs as root too
#   3. the user's ./kelp.sh build (nothing to install) and
#      cmake --install build --prefix ~/.local --strip: every file there,
#      stripped; the desktop entry and the metadata pass their checkers;
#      kelp --version and --help; the desktop entry's Exec, with a PATH
#      without ~/.local/bin, shows the window on a private Xvfb and writes
#      nothing into its working folder
#   4. root's ./kelp.sh package keeps the install's manifest; lintian on the
#      package, apt install of it, kelp --version from /usr/bin, apt remove
#   5. the user's xargs rm < build/install_manifest.txt leaves none of the
#      installed files
# Run as root, with Debian's mirror reachable:
#   fresh_root.sh SOURCE_DIR
# The root is made in /var/tmp and removed, with everything mounted in it, on
# every exit. The debootstrap result is kept for the day as a tarball in
# KELP_FRESHROOT_CACHE (default /var/cache/kelp-fresh-root). Each step's
# output goes to KELP_FRESHROOT_LOGS (default SOURCE_DIR/build-freshroot),
# and its last lines are shown when it fails.
set -euo pipefail
source_dir=$(readlink -f "${1:?usage: fresh_root.sh SOURCE_DIR}")
suite=bookworm
mirror=${KELP_FRESHROOT_MIRROR:-http://deb.debian.org/debian}
cache=${KELP_FRESHROOT_CACHE:-/var/cache/kelp-fresh-root}
logs=${KELP_FRESHROOT_LOGS:-$source_dir/build-freshroot}

[ "$(id -u)" -eq 0 ] || { echo "fresh_root.sh: run it as root" >&2; exit 2; }

work=$(mktemp -d /var/tmp/kelp-fresh-root.XXXXXX)
root=$work/root
mkdir -p "$logs"
rm -f "$logs"/*.log

# Every process whose root is the fresh root is ended, then what is mounted
# in it is unmounted; the folder is removed only when nothing is left
# mounted there, and never across a mount.
mounted_under() { awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts; }
step_pid=""
cleanup() {
  local pid left
  if [ -n "$step_pid" ]; then
    kill -TERM -- "-$step_pid" 2>/dev/null || true
    sleep 0.5
    kill -KILL -- "-$step_pid" 2>/dev/null || true
  fi
  for pid in /proc/[0-9]*; do
    if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
      kill -9 "${pid#/proc/}" 2>/dev/null || true
    fi
  done
  sleep 0.2
  for m in $(mounted_under | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  left=$(mounted_under)
  if [ -n "$left" ]; then
    echo "fresh_root.sh: still mounted, $work left in place: $left" >&2
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
trap 'echo "fresh_root.sh: stopped by a signal" >&2; exit 130' INT TERM

# Each step runs in a subshell of its own with -e, its output in a log; the
# outcome and the time it took are printed, and the first failure ends the
# run with the step's name. The subshell is a job of its own (set -m), in
# the background, so that a signal ends the run at once and everything the
# step started with it.
results=()
number=0
step() {
  local name=$1 fn=$2 start rc seconds log
  number=$((number + 1))
  log=$(printf '%s/%02d-%s.log' "$logs" "$number" "$fn")
  start=$(date +%s)
  echo "== $name"
  set +e -m
  (set -e; "$fn") >"$log" 2>&1 </dev/null &
  step_pid=$!
  wait "$step_pid"
  rc=$?
  step_pid=""
  set -e +m
  seconds=$(($(date +%s) - start))
  if [ "$rc" -ne 0 ]; then
    tail -n 60 "$log" | sed 's/^/   | /'
    results+=("FAIL  ${seconds}s  $name")
    summary
    echo "FAILED at step $number: $name (log: $log)" >&2
    exit 1
  fi
  results+=("ok    ${seconds}s  $name")
  echo "   ok (${seconds}s)"
}
summary() {
  echo "== summary ($(($(date +%s) - run_start))s in all)"
  printf '   %s\n' "${results[@]}"
}
fail() { echo "FAILED: $*" >&2; exit 1; }

# Commands in the root, each one bash command line expanded there (so ~ is
# the user's), in the user's ~/kelp: as root, or as the plain user (the login
# PATH of a Debian user, without ~/.local/bin). Neither sees this machine's
# environment; the build's job count is passed on where it is set.
jobs=()
[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || jobs=("CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL")
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    "${jobs[@]}" /bin/bash -c "cd /home/user/kelp && $1" </dev/null
}
as_user() {
  chroot "$root" /usr/bin/setpriv --reuid=user --regid=user --init-groups \
    /usr/bin/env -i HOME=/home/user USER=user LOGNAME=user PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 "${jobs[@]}" /bin/bash -c "cd ~/kelp && $1" </dev/null
}

# The installed files, under ~/.local or /usr.
expected_files() {
  local id
  id=$(sed -n 's/^KELP_APPSTREAM_ID:STRING=//p' "$root/home/user/kelp/build/CMakeCache.txt")
  [ -n "$id" ] || fail "no KELP_APPSTREAM_ID in the user's build"
  grep -v '^#' "$source_dir/tests/packaging/installed_files.txt" | sed "s/APPSTREAM_ID/$id/" |
    LC_ALL=C sort
}

host_debootstrap() {
  if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    apt-get install -y --no-install-recommends debootstrap
  fi
  debootstrap --version
}

# A root made today is taken from the cache; one made another day is made
# anew (the mirror moves on) and replaces it.
fresh_root() {
  local tarball
  tarball=$cache/$suite-minbase-$(date -u +%Y%m%d).tar
  mkdir -p "$root"
  if [ -f "$tarball" ] && [ ! -L "$tarball" ] && [ "$(stat -c %u "$tarball")" -eq 0 ]; then
    echo "from the cache: $tarball"
    tar --numeric-owner -xpf "$tarball" -C "$root"
  else
    debootstrap --variant=minbase "$suite" "$root" "$mirror"
    (umask 077 && mkdir -p "$cache" && tar --numeric-owner -cf "$tarball.new" -C "$root" .)
    rm -f "$cache/$suite-minbase-"*.tar
    mv "$tarball.new" "$tarball"
    echo "cached: $tarball"
  fi
  # A Debian 12 as installed: updates and security updates as well.
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb ${mirror%/debian}/debian-security $suite-security main
EOF
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # No service of a package starts from inside the root.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  mount -t proc proc "$root/proc"
  # debootstrap made the device nodes; a devpts of the root's own, for
  # apt's terminal log.
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
  ls "$root/dev"
}

# The project's tracked files, as a clone has them.
copy_project() {
  chroot "$root" /usr/sbin/useradd --create-home --shell /bin/bash user
  ! chroot "$root" /bin/sh -c 'command -v sudo' || fail "sudo is in the fresh root"
  mkdir "$root/home/user/kelp"
  if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z | while IFS= read -r -d '' f; do
      [ -e "$f" ] && printf '%s\0' "$f"
    done) | tar -C "$source_dir" --null -T - -cf - | tar -C "$root/home/user/kelp" -xf -
  else
    tar -C "$source_dir" --exclude='./build*' --exclude=./run --exclude=./.git -cf - . |
      tar -C "$root/home/user/kelp" -xf -
  fi
  chroot "$root" /bin/chown -R user:user /home/user/kelp
  du -sh "$root/home/user/kelp"
}

user_build_without_packages() {
  local rc=0
  as_user "timeout 60 ./kelp.sh build" >"$work/said.txt" 2>&1 || rc=$?
  cat "$work/said.txt"
  [ "$rc" -ne 124 ] || fail "./kelp.sh build waited (for input?) until killed"
  [ "$rc" -ne 0 ] || fail "./kelp.sh build went on without its packages"
  line=$(grep -A1 '^Install them as root with:$' "$work/said.txt" | sed -n '2s/^  //p')
  [ "$line" = "apt-get update && apt-get install -y --no-install-recommends build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev" ] ||
    fail "not the apt-get line: '$line'"
  [ ! -e "$root/home/user/kelp/build" ] || fail "a build folder was made"
  printf '%s\n' "$line" >"$work/line.txt"
}

# Everything in the project folder stays the user's.
all_users() {
  local others
  others=$(find "$root/home/user" ! -user "$(stat -c %u "$root/home/user")")
  [ -z "$others" ] || fail "not the user's: $others"
}

root_build() {
  in_root "./kelp.sh build"
  [ -x "$root/home/user/kelp/build/kelp" ] || fail "no build/kelp"
  all_users
}

printed_line_as_root() { in_root "$(cat "$work/line.txt")"; }

user_build() {
  as_user "./kelp.sh build"
  [ -x "$root/home/user/kelp/build/kelp" ] || fail "no build/kelp"
  [ ! -e "$root/home/user/kelp/build/tests" ] || fail "the tests were built"
}

user_install() {
  as_user "cmake --install build --prefix ~/.local --strip"
}

installed_files() {
  local installed program
  installed=$(cd "$root/home/user/.local" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [ "$installed" = "$(expected_files)" ] ||
    fail "installed files differ: $(diff <(expected_files) <(echo "$installed"))"
  for program in kelp icntool; do
    ! readelf -S "$root/home/user/.local/bin/$program" | grep -q -E '\.(symtab|debug_info)' ||
      fail "bin/$program is not stripped"
  done
  all_users
  echo "$installed"
}

root_installs_checkers() {
  in_root "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends desktop-file-utils appstream xvfb xdotool"
}

validators() {
  as_user 'desktop-file-validate ~/.local/share/applications/kelp.desktop'
  as_user 'appstreamcli validate --no-net --pedantic ~/.local/share/metainfo/*.metainfo.xml'
}

version_and_help() {
  # shellcheck disable=SC2088  # ~ expands in the root, as the user's
  as_user '~/.local/bin/kelp --version && ~/.local/bin/kelp --help && ~/.local/bin/icntool --version'
}

# Xvfb, the program and xdotool in a network namespace of their own, so the
# display is private (X's abstract sockets belong to the namespace).
desktop_exec() {
  cat >"$root/tmp/exec_check.sh" <<'EOF'
set -euo pipefail
fail() { echo "FAILED: $*" >&2; exit 1; }
entry=$HOME/.local/share/applications/kelp.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=${exec_line% %f}
[ "$program" = "$HOME/.local/bin/kelp" ] || fail "Exec=$exec_line"
case ":$PATH:" in *":$HOME/.local/bin:"*) fail "~/.local/bin is on the PATH" ;; esac
kelp=""
exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x1024x24 4>&1 2>/dev/null)
xvfb=$!
trap 'kill $kelp $xvfb 2>/dev/null || true' EXIT
read -r -t 20 display <&3 || fail "no Xvfb"
export DISPLAY=:$display
mkdir "$HOME/elsewhere"
# On a loaded machine a program has been seen to find no display server
# although Xvfb had said it was ready; a second start finds it.
window=""
for attempt in 1 2 3; do
  (cd "$HOME/elsewhere" && KELP_NO_DIALOG=1 exec "$program" 2>"$HOME/said.txt") &
  kelp=$!
  for _ in $(seq 300); do
    window=$(xdotool search --classname '^kelp$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$kelp" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  kill -0 "$kelp" 2>/dev/null && break  # still running: no retry helps
  grep -q "no video\|no display server" "$HOME/said.txt" && [ "$attempt" -lt 3 ] ||
    fail "the program ended: $(cat "$HOME/said.txt")"
  sleep 0.5
done
[ -n "$window" ] || fail "no window appeared: $(cat "$HOME/said.txt")"
echo "window $window: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
sleep 2
kill -0 "$kelp" 2>/dev/null || fail "the program ended: $(cat "$HOME/said.txt")"
kill "$kelp"
wait "$kelp" 2>/dev/null || true
kelp=""
[ -z "$(ls -A "$HOME/elsewhere")" ] || fail "the program wrote into its working folder"
rmdir "$HOME/elsewhere"
EOF
  unshare --net chroot "$root" /usr/bin/setpriv --reuid=user --regid=user --init-groups \
    /usr/bin/env -i HOME=/home/user PATH=/usr/bin:/bin LANG=C.UTF-8 \
    /bin/bash /tmp/exec_check.sh </dev/null
}

root_package() {
  local before
  before=$(cat "$root/home/user/kelp/build/install_manifest.txt")
  in_root "./kelp.sh package"
  ls "$root"/home/user/kelp/build/kelp_*_*.deb
  [ "$(cat "$root/home/user/kelp/build/install_manifest.txt")" = "$before" ] ||
    fail "./kelp.sh package changed build/install_manifest.txt"
  all_users
}

# Tags lintian may still give, each with its reason; any other tag fails.
#   spelling-error-in-binary  "mor" is a cut of a message ("... allows more
#                             pixels") where the compiler keeps it apart from
#                             the rest; the messages are spelt right.
# lintian runs as the user: it warns when run as root.
lintian_package() {
  local tags unexpected
  in_root "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends lintian"
  tags=$(as_user 'lintian --display-info --pedantic build/kelp_*_*.deb' 2>&1 || true)
  echo "$tags"
  unexpected=$(echo "$tags" | grep -v -E '^I: kelp: spelling-error-in-binary mor more \[usr/bin/icntool\]$' |
    grep -v '^$' || true)
  [ -z "$unexpected" ] || fail "lintian: $unexpected"
}

apt_install_package() {
  in_root 'DEBIAN_FRONTEND=noninteractive apt install -y ./build/kelp_*_*.deb'
  local installed
  installed=$(in_root 'dpkg-query -L kelp' | sed -n 's|^/usr/||p' | while read -r f; do
    [ -f "$root/usr/$f" ] && [ ! -L "$root/usr/$f" ] && echo "$f"
  done | LC_ALL=C sort)
  [ "$installed" = "$(expected_files)" ] ||
    fail "the package's files differ: $(diff <(expected_files) <(echo "$installed"))"
}

kelp_from_usr_bin() {
  # shellcheck disable=SC2016  # expands in the root
  as_user '[ "$(command -v kelp)" = /usr/bin/kelp ] && kelp --version && icntool --version'
}

apt_remove() {
  in_root 'DEBIAN_FRONTEND=noninteractive apt remove -y kelp'
  local f
  while read -r f; do
    [ ! -e "$root/usr/$f" ] || fail "left after apt remove: /usr/$f"
  done < <(expected_files)
}

user_uninstall() {
  as_user "xargs rm < build/install_manifest.txt"
  local left
  left=$(find "$root/home/user/.local" -type f)
  [ -z "$left" ] || fail "left after the uninstall: $left"
}

run_start=$(date +%s)
echo "fresh Debian $suite root in $root (logs in $logs)"
step "debootstrap on this machine" host_debootstrap
step "a minimal $suite root (debootstrap --variant=minbase)" fresh_root
step "the project in /home/user/kelp, a user without sudo" copy_project
step "user: ./kelp.sh build, nothing installed: prints the apt-get line, fails" user_build_without_packages
step "root: ./kelp.sh build installs what is missing, builds as the user" root_build
step "root: the apt-get line the user was given" printed_line_as_root
step "user: ./kelp.sh build, nothing to install" user_build
step "user: cmake --install build --prefix ~/.local --strip" user_install
step "user: every installed file there, stripped" installed_files
step "root: apt-get install desktop-file-utils appstream xvfb xdotool" root_installs_checkers
step "user: desktop-file-validate, appstreamcli validate --no-net" validators
step "user: ~/.local/bin/kelp --version, --help" version_and_help
step "user: the desktop entry's Exec, ~/.local/bin not on the PATH: window on Xvfb" desktop_exec
step "root: ./kelp.sh package, the manifest kept" root_package
step "root: lintian on the package" lintian_package
step "root: apt install ./build/kelp_*.deb" apt_install_package
step "user: kelp --version from /usr/bin" kelp_from_usr_bin
step "root: apt remove kelp" apt_remove
step "user: xargs rm < build/install_manifest.txt" user_uninstall
summary
echo "all README steps done in a fresh $suite root"
