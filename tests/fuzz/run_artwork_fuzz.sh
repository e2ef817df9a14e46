#!/bin/bash
# Builds the artwork check's fuzz target with clang++ (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) straight from the sources,
# linked with the system's Allegro, and runs it over the committed corpus.
#   run_artwork_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [extra libFuzzer options]
# New inputs go to BUILD_DIR/artwork_corpus, never into the committed corpus.
# Exits 77 (skipped) when clang++ cannot build a fuzzer here.
set -euo pipefail
src=$1
build=$(mkdir -p "$2" && cd "$2" && pwd)
seconds=$3
shift 3

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$cxx" ]; then
    echo "clang++ not found: fuzz run skipped"
    exit 77
fi
mkdir -p "$build/artwork_corpus"
sources=("$src"/src/artwork/*.cpp "$src"/src/fileio/*.cpp)
binary="$build/artwork_check_fuzz"
newest=$(ls -t "${sources[@]}" "$src"/src/artwork/*.h "$src/tests/fuzz/artwork_check_fuzz.cpp" | head -1)
if [ ! -x "$binary" ] || [ "$newest" -nt "$binary" ]; then
    # shellcheck disable=SC2046
    if ! "$cxx" -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$src/src" "$src/tests/fuzz/artwork_check_fuzz.cpp" "${sources[@]}" \
        $(pkg-config --cflags --libs allegro) -o "$binary.new"; then
        echo "clang++ could not build the fuzzer: fuzz run skipped"
        exit 77
    fi
    mv "$binary.new" "$binary"
fi
cd "$build"
export ASAN_OPTIONS=detect_leaks=0
exec "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="$src/tests/fuzz/artwork.dict" "$@" artwork_corpus "$src/tests/fuzz/artwork_corpus"
