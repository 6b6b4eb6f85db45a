#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fuzz/run.sh SECONDS [TARGET...]
#
# Builds the fuzz targets (clang++ with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz/) and runs each for SECONDS,
# side by side, each in a scratch folder of its own. The corpus of each
# target grows in build-fuzz/corpus/TARGET across runs; a finding is kept
# as build-fuzz/findings/TARGET/crash-* (or leak-*, timeout-*) and makes the
# script exit with 1. Prints one line per target: executions, coverage
# (edges and features) and corpus size. Targets: icn_walk load_icon rgb_file
# icon_entry formatted_text caption icn_write bmp_read ico_read (all when
# none is named).
# Needs Debian's clang and libclang-rt-dev (./kelp.sh fuzz installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
all=(icn_walk load_icon rgb_file icon_entry formatted_text caption icn_write bmp_read ico_read)
[ $# -ge 1 ] || { sed -n '2,14p' "$0" >&2; exit 2; }
seconds=$1; shift
targets=("$@"); [ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
out=$here/build-fuzz

cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKELP_FUZZ=ON >/dev/null
cmake --build "$out" --target kelp_icons icntool "${targets[@]/%/_fuzz}" >/dev/null

# Seeds: the program's own icon file, its palette, labels, captions and specs.
seed() {  # TARGET NAME TEXT (printf format)
  mkdir -p "$out/corpus/$1"
  # shellcheck disable=SC2059
  printf "$3" >"$out/corpus/$1/seed-$2"
}
for t in icn_walk load_icon; do
  mkdir -p "$out/corpus/$t"
  { printf '\x12\x00\x00'; cat "$out/Kelp.ICN"; } >"$out/corpus/$t/seed-kelp"
  seed "$t" described '\x02\x00\x01\x00\x00\x1f\x00\x13\x00\xff\xff\x00\x00\x00\x01\x00\x01'
done
# icn_write: n, belief, a believed count, k, width, height, colours, then the file.
mkdir -p "$out/corpus/icn_write"
{ printf '\x14\x00\x00\x00\x00\x03\x00\x0f\x0f\x05\x00'; cat "$out/Kelp.ICN"; } \
  >"$out/corpus/icn_write/seed-append"
{ printf '\x02\x00\x00\x00\x00\x02\x00\x1f\x13\x05\x00'; cat "$out/Kelp.ICN"; } \
  >"$out/corpus/icn_write/seed-replace"
palette=""
for line in "Black               0   0   0" "Blue                0   0  42" "Magenta           176   0  42" \
            "Yellow            252 252  36" "Br. White         252 252 252"; do
  palette+="$line\\r\\n"
done
seed rgb_file standard "$palette$palette$palette${palette}Extra               1   2   3\\r\\n"
seed icon_entry button '\x01\x10\x00\x10\x0005 04 A.ICN 2 0 0  0 0'
seed icon_entry chain '\x05\x00\x00\x00\x0010 02 A.ICN 1 0 0  0 0 15 20 A 3 2 3 Hi 1.5 2 9 3 2'
seed icon_entry caption '\x04\x20\x00\x20\x000 0 A.ICN 1 4 4 \x02Bold\x02\x0eNext 0 0'
seed formatted_text undo '\x00\x10\x00\x10\x00\x60\x00\x30\x00//C1//JH//JVUndo'
seed formatted_text help '\x01\x00\x00\x00\x00\x7f\x02\xdf\x01//L1.//JH//C1File Functions://JN//N3//T1   Allows selection.//N1//PV3//PH4x//N-y'
seed formatted_text sliders '\x00\x20\x00\x20\x00\x00\x01\x00\x01//C1//N2  Red Mix//N4Green Mix//N4 Blue Mix'
seed caption mixed '\x07\x20\x00\x20\x00\x01\x00\x00\x01\x0e\x20\x00\x20\x00A\x0eB\x02bold\x02 \x03hi\x03\x0bX\x08\x14\x15under\x15\x18\x13\x13big\x01up\x061\x06'
# bmp_read, ico_read: the program's icons as icntool writes them (a 4-bit
# BMP, one ICO of them all), and an RLE8 picture with a move.
mkdir -p "$out/corpus/bmp_read" "$out/corpus/ico_read"
"$out/icntool" export "$out/Kelp.ICN" -n 2 -o "$out/corpus/bmp_read/seed-kelp.bmp"
"$out/icntool" export "$out/Kelp.ICN" --all -o "$out/corpus/ico_read/seed-kelp.ico"
seed bmp_read rle8 'BM\x4a\x00\x00\x00\x00\x00\x00\x00\x3e\x00\x00\x00\x28\x00\x00\x00\x04\x00\x00\x00\x02\x00\x00\x00\x01\x00\x08\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x00\x02\x01\x00\x02\x01\x01\x01\x00\x00\x01'

status=0; pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/work/$t" "$out/findings/$t"
  dict=()
  [ -f "$here/fuzz/dictionaries/$t.dict" ] && dict=(-dict="$here/fuzz/dictionaries/$t.dict")
  (cd "$out/work/$t" && exec "$out/fuzz/${t}_fuzz" "$out/corpus/$t" "${dict[@]}" \
     -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
     -artifact_prefix="$out/findings/$t/" >"$out/findings/$t.log" 2>&1) &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if ! wait "${pids[$i]}"; then status=1; fi
  log=$out/findings/$t.log
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n1 || true)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/edges=\1 features=\2 corpus=\3/p' <<<"$done_line")
  found=$(find "$out/findings/$t" -type f | wc -l)
  echo "$t executions=${runs:-?} ${cov:-coverage=?} findings=$found"
done
exit $status
