#!/bin/bash
# Builds the level loader's fuzz target with clang++ (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) straight from the sources
# and runs it over the committed corpus.
#   run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [extra libFuzzer options]
# New inputs go to BUILD_DIR/corpus, never into the committed corpus.
# Exits 77 (skipped) when clang++ cannot build a fuzzer here.
set -euo pipefail
src=$1
build=$2
seconds=$3
shift 3

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$cxx" ]; then
    echo "clang++ not found: fuzz run skipped"
    exit 77
fi
mkdir -p "$build/corpus"
sources=("$src"/src/levelfile/*.cpp "$src"/src/fileio/*.cpp "$src"/src/model/level.cpp "$src"/src/model/nav_point.cpp
         "$src"/src/model/vector.cpp "$src"/src/model/world.cpp)
binary="$build/level_load_fuzz"
newest=$(ls -t "${sources[@]}" "$src/tests/fuzz/level_load_fuzz.cpp" | head -1)
if [ ! -x "$binary" ] || [ "$newest" -nt "$binary" ]; then
    if ! "$cxx" -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$src/src" "$src/tests/fuzz/level_load_fuzz.cpp" "${sources[@]}" -o "$binary.new"; then
        echo "clang++ could not build the fuzzer: fuzz run skipped"
        exit 77
    fi
    mv "$binary.new" "$binary"
fi
cd "$build"
export ASAN_OPTIONS=detect_leaks=0
exec "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$@" corpus "$src/tests/fuzz/corpus"
