#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets KELP up on a Debian machine and runs it, or its tests.
#   ./kelp.sh                 install what is missing, build, start the program in run/
#   ./kelp.sh build           install what is missing, build what is installed
#                             (in build/, without the tests)
#   ./kelp.sh package         the same, then the Debian package (build/kelp_*.deb)
#   ./kelp.sh test            install what is missing, build, run every test
#   ./kelp.sh sanitize        the same tests, built with AddressSanitizer and
#                             UndefinedBehaviorSanitizer (in build-asan/)
#   ./kelp.sh fuzz SECONDS    run each fuzz target for SECONDS (fuzz/run.sh)
#   ./kelp.sh bench FLOOR     the benchmarks and the whole-program figures, from a
#                             Release build in build-rel/, beside FLOOR, a bare
#                             SDL2 window built apart (bench/)
#   ./kelp.sh web [PORT]      install what is missing, build the program for a web
#                             page (in build-web/) and serve it on
#                             http://localhost:PORT/ (8000) until interrupted
#   ./kelp.sh freshroot       as root: the README's steps in a fresh Debian 12
#                             root made by debootstrap, as a new user takes them
#                             (tests/packaging/fresh_root.sh; needs Debian's mirror)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

mode=${1:-run}
usage() { echo "usage: $0 [run|build|package|test|sanitize|fuzz SECONDS|bench FLOOR|web [PORT]|freshroot]" >&2; exit 2; }
case "$mode" in
  run|build|package|test|sanitize) ;;
  web) port=${2:-8000}
       [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] || usage ;;
  freshroot) [ "$(id -u)" -eq 0 ] || { echo "$0 freshroot: run it as root" >&2; exit 2; } ;;
  fuzz|bench) [ $# -ge 2 ] || usage ;;
  *) usage ;;
esac

# What building and running need; the Debian package needs dpkg-dev and
# file (for the libraries it depends on) besides.
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev)
if [ "$mode" = package ]; then
  packages+=(dpkg-dev file)
fi
if [ "$mode" = freshroot ]; then
  # debootstrap makes the root; git lists the project's files.
  packages=(debootstrap git)
elif [ "$mode" != run ] && [ "$mode" != build ] && [ "$mode" != package ] && [ "$mode" != web ]; then
  # GoogleTest and Xlib for the tests; Xvfb, xdotool and xwd for the tests in
  # a real window; ImageMagick for a PNG made by another tool; dpkg-dev,
  # file and lintian for the Debian package, desktop-file-utils and
  # appstream for the desktop entry and the metadata; Google Benchmark and
  # XTest for the benchmarks and the click probe.
  packages+=(libgtest-dev libx11-dev xvfb xdotool x11-apps imagemagick dpkg-dev file lintian
             desktop-file-utils appstream libbenchmark-dev libxtst-dev)
fi
if [ "$mode" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi
# The web build: Debian's emscripten (its own Python and Node tools come
# with it), and Chromium for the tests in a browser.
if [ "$mode" = web ] || [ "$mode" = test ]; then
  packages+=(emscripten chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  install=(apt-get install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${install[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"
  else
    echo "KELP needs these Debian packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && ${install[*]}" >&2
    exit 1
  fi
fi

if [ "$mode" = freshroot ]; then
  exec tests/packaging/fresh_root.sh "$PWD"
fi

# Root in a project folder of another user's (su -c ./kelp.sh) has installed
# the packages; the build and the rest are that user's, so that their own
# ./kelp.sh and cmake --install go on with the same build folder.
owner=$(stat -c %u .)
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ] && account=$(getent passwd "$owner"); then
  IFS=: read -r name _ _ group _ home _ <<<"$account"
  echo "Building as $name, who owns this folder" >&2
  exec setpriv --reuid="$owner" --regid="$group" --init-groups \
    env HOME="$home" USER="$name" LOGNAME="$name" ./kelp.sh "$@"
fi

if [ "$mode" = run ] || [ "$mode" = build ] || [ "$mode" = package ]; then
  # Only what is installed: no tests, so no test libraries.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELP_TESTS=OFF >/dev/null
  cmake --build build
  if [ "$mode" = build ]; then
    exit 0
  fi
  if [ "$mode" = package ]; then
    # cpack's own install writes build/install_manifest.txt with the
    # package's /usr paths: the list of the last `cmake --install`, which the
    # README's uninstall step reads, is kept as it was.
    cd build
    if [ -e install_manifest.txt ]; then
      cp -p install_manifest.txt install_manifest.txt.kept
      trap 'mv -f install_manifest.txt.kept install_manifest.txt' EXIT
    else
      trap 'rm -f install_manifest.txt' EXIT
    fi
    cpack -G DEB
    exit 0
  fi
elif [ "$mode" != web ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELP_TESTS=ON >/dev/null
fi

# The program for a web page, in build-web/. The native build in build/
# makes the font table and the program's own Kelp.ICN that it takes.
build_web() {
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELP_TESTS=OFF >/dev/null
  fi
  cmake --build build --target kelp_icons
  # Debian's emscripten runs its JavaScript tools with the system's node,
  # which may not look where Debian keeps acorn.
  if ! node -e "require('acorn')" >/dev/null 2>&1; then
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  fi
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKELP_HOST_BUILD="$PWD/build" >/dev/null
  cmake --build build-web
}

if [ "$mode" = web ]; then
  build_web
  echo "KELP in a browser: http://localhost:$port/ (Ctrl+C stops it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
fi

if [ "$mode" = test ]; then
  cmake --build build
  build_web
  cd build
  exec ctest --output-on-failure --timeout 300 -j "$(nproc)"
fi

if [ "$mode" = sanitize ]; then
  # Every report stops the test that caused it; the leaks of system libraries
  # that the SDL window loads are listed one by one in sanitizers/lsan.supp.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELP_SANITIZE=ON \
    -DKELP_TESTS=ON >/dev/null
  cmake --build build-asan
  export ASAN_OPTIONS=detect_leaks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/sanitizers/lsan.supp:print_suppressions=0
  cd build-asan
  exec ctest --output-on-failure --timeout 900 -j "$(nproc)"
fi

if [ "$mode" = fuzz ]; then
  exec fuzz/run.sh "$2"
fi

if [ "$mode" = bench ]; then
  # Figures come from a Release build of their own, in build-rel/.
  cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELP_TESTS=ON >/dev/null
  cmake --build build-rel --target kelp icntool kelp_icons kelp_bench x_first_frame x_click_latency
  build-rel/bench/kelp_bench
  BUILD=$PWD/build-rel bench/program_figures.sh "$2"
  bench/export_figures.sh "$PWD/build-rel/icntool"
  exec env BUILD="$PWD/build-rel" bench/window_figures.sh kelp="$PWD/build-rel/kelp" floor="$(readlink -f "$2")"
fi

# The program works in run/: its own Kelp.ICN is put there once, and the icon
# and palette files the user saves stay there between runs.
mkdir -p run
[ -e run/Kelp.ICN ] || cp build/Kelp.ICN run/Kelp.ICN
cd run
exec ../build/kelp
