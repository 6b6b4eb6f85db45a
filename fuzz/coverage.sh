#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fuzz/coverage.sh [TARGET...]
#
# Line and branch coverage that each fuzz target's corpus (build-fuzz/corpus,
# grown by fuzz/run.sh) reaches in the source files the target is for: the
# targets are built again with clang's source-based coverage in
# build-fuzz-cov/, run once over their corpus, and llvm-cov reports on those
# files. Prints one block per target.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/build-fuzz-cov
# What each target is for: FILE:FUNCTIONS, FUNCTIONS a regular expression on
# the functions' (mangled) names, "." for all of the file.
declare -A parts=(
  [icn_walk]="src/icn/header.hpp:. src/icn/walk.hpp:. src/icn/walk.cpp:. src/icn/icn_file.cpp:Dimensions|Offset|Reach|IconNumber"
  [load_icon]="src/iconlib/load_icon.cpp:. src/icn/walk.cpp:FindIcon|ImageAt"
  [icn_write]="src/icn/snapshot.cpp:. src/icn/write.cpp:. src/icn/icn_file.cpp:IconWhole src/iconlib/load_icon.cpp:."
  [rgb_file]="src/palette/rgb_file.cpp:Parse|Read|Because|TooLong|Integer|Name|Value|SkipLine|atEnd|IsBlank|IsLineEnd|PaletteFileText"
  [icon_entry]="src/iconlib/icon_entry.cpp:. src/iconlib/icon_drawing.cpp:. src/platform/system/strings.cpp:StrToInt|NextToken|CutTo"
  [formatted_text]="src/ui/formatted_text.cpp:."
  [caption]="src/iconlib/caption.cpp:."
  [bmp_read]="src/icntool/bmp_format.cpp:Decode|Header|Channel|Canvas src/icntool/picture_formats.cpp:DecodePictures"
  [ico_read]="src/icntool/ico_format.cpp:Ico src/icntool/bmp_format.cpp:DecodeDib|Header|Canvas"
)
targets=("$@"); [ ${#targets[@]} -gt 0 ] || targets=(icn_walk load_icon rgb_file icon_entry formatted_text caption icn_write bmp_read ico_read)

cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKELP_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$out" --target "${targets[@]/%/_fuzz}" >/dev/null

for t in "${targets[@]}"; do
  corpus=$here/build-fuzz/corpus/$t
  [ -d "$corpus" ] || { echo "$t: no corpus yet (run fuzz/run.sh first)"; continue; }
  mkdir -p "$out/work/$t"
  (cd "$out/work/$t" && LLVM_PROFILE_FILE="$out/$t.profraw" \
     "$out/fuzz/${t}_fuzz" -runs=0 "$corpus" >/dev/null 2>&1)
  llvm-profdata merge -sparse "$out/$t.profraw" -o "$out/$t.profdata"
  echo "== $t ($(find "$corpus" -type f | wc -l) inputs)"
  for part in ${parts[$t]}; do
    file=${part%%:*}; names=${part#*:}
    (cd "$here" && llvm-cov report -show-functions "$out/fuzz/${t}_fuzz" \
       -instr-profile="$out/$t.profdata" "$file") |
      awk -v names="$names" -v file="$file" '
        $2 ~ /^[0-9]+$/ && $1 != "TOTAL" && $1 ~ names {
          lines += $5; missed += $6; branches += $8; bmissed += $9; functions++ }
        END {
          printf "  %-34s %2d functions: lines %d of %d (%.1f%%), branches %d of %d (%.1f%%)\n",
            file, functions, lines - missed, lines, lines ? 100 * (lines - missed) / lines : 100,
            branches - bmissed, branches, branches ? 100 * (branches - bmissed) / branches : 100 }'
  done
done
