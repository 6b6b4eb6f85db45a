#!/usr/bin/env bash
# Sets KELP up on a Debian machine and runs it, or its tests.
#   ./kelp.sh         install what is missing, build, start the program in run/
#   ./kelp.sh test    install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

mode=${1:-run}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev libgtest-dev libx11-dev)
if [ "$mode" = test ]; then
  # Xvfb, xdotool and xwd for the tests in a real window; ImageMagick for a
  # PNG made by another tool; dpkg-dev and file for the Debian package and
  # desktop-file-utils for the desktop entry.
  packages+=(xvfb xdotool x11-apps imagemagick dpkg-dev file desktop-file-utils)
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

if [ "$mode" = test ]; then
  cmake --build build
  cd build
  exec ctest --output-on-failure --timeout 300 -j "$(nproc)"
fi

cmake --build build --target kelp kelp_icons

# The program works in run/: its own Kelp.ICN is put there once, and the icon
# and palette files the user saves stay there between runs.
mkdir -p run
[ -e run/Kelp.ICN ] || cp build/Kelp.ICN run/Kelp.ICN
cd run
exec ../build/kelp
